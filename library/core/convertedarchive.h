#pragma once

#include "quelvar4global.h"

#include "heldfolder.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

#include <sys/stat.h>

// The archive a conversion has just published, followed by what it is from then on: it is
// opened through its folder (opened once) only while its name leads to the file written, held
// open, renamed while held, and read through that handle (heldPath). Whoever exchanges one of
// its names meanwhile never gets another file renamed, read or shown in its place.
// Not copyable; GUI thread.
class QUELVAR4_EXPORT ConvertedArchive
{
    Q_DECLARE_TR_FUNCTIONS(ConvertedArchive)

public:
    // The archive of that name in the folder held (a handle of its own is kept), when the name
    // leads to the file written (its device and inode).
    ConvertedArchive(const HeldFolder &folder, const QString &fileName, const struct stat &written);
    ~ConvertedArchive();

    // Whether the archive is held; errorString() says why not (and where the converted log is,
    // when it is still in the folder).
    bool isOpen() const { return m_file >= 0; }
    int handle() const { return m_file; }
    // A path that leads to the file held, whatever its names lead to ("/proc/self/fd/N").
    QString heldPath() const;
    // The path the archive has now, in its folder as the walk reached it: its first name, or the
    // one rename gave it.
    QString path() const;

    enum Outcome
    {
        Renamed,  // it has the new name
        KeptName, // it keeps the name it had (warning() says why); nothing else moved
        Lost      // it is no longer where its name leads, or an earlier archive could not go back
    };
    // Gives the archive the file name in its folder: a plain file of that name first goes to the
    // "_old" name (an older "_old" file goes) and keeps no permission the archive lacks (the
    // log's, so no older archive stays more readable than its log), both by renames that
    // replace nothing, never a
    // copy; a link or anything but a plain file under either name is refused by its name and the
    // archive keeps its name. When the archive cannot take the name, the earlier one takes it
    // back; where that fails, Lost says so and errorString() names where it is.
    Outcome rename(const QString &fileName);
    // Whether the archive's path still leads to the file held; errorString() says otherwise.
    bool isInPlace();

    // Why the last step failed: "The archive … was moved or replaced", then where the converted
    // log is now when that is known.
    QString errorString() const { return m_error; }
    // Why rename kept the first name.
    QString warning() const { return m_warning; }

    // The "_old" name of a file name: "_old" before its last five characters (".tmv4").
    static QString OlderName(const QString &fileName);

    // For tests: called with the new path right after rename moved the archive there.
    static void setAfterRename(std::function<void(const QString &path)> hook);

private:
    Q_DISABLE_COPY(ConvertedArchive)

    // Takes from the earlier archive under that name the permissions the archive held lacks.
    void keepPrivate(const QByteArray &name, const struct stat &earlier) const;
    // Opens the file written by its name in the folder held.
    void open();
    // Sets errorString() to the archive having moved, and where it is now; false.
    bool lost();

    HeldFolder m_folder;
    QByteArray m_name;
    QString m_firstPath;
    int m_file = -1;
    struct stat m_written = {};
    QString m_error;
    QString m_warning;
};
