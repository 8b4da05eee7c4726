#pragma once

#include "quelvar4global.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "fullwritefile.h"
class TempDirectory;

// A file written beside its target under a name of its own (OutputArchive::PartialPath) and
// moved onto the target once complete. Its name is noted in a held folder's note before the
// file exists, so a sweep after a crash removes it; it is made exclusively (O_CREAT|O_EXCL,
// no link followed, never an existing entry) and written only through the handle of that
// creation. Publishing and removal act through the folder opened at creation and only while
// the partial name still leads to the file held: a link or another file put at the name is
// never written through, published or removed.
class QUELVAR4_EXPORT PartialFile
{
    Q_DECLARE_TR_FUNCTIONS(PartialFile)

public:
    explicit PartialFile(const QString &target);
    // Removes the partial file unless it was published (discard).
    ~PartialFile();

    // Notes a fresh partial name in the folder's note, beside the names noted there already,
    // then creates the file under it (0666 less the umask). False with errorString() when the
    // note or the file could not be written.
    bool create(TempDirectory &note);

    bool isOpen() const { return m_file >= 0; }
    QString target() const { return m_target; }
    // The partial file's path; empty before create.
    QString path() const { return m_path; }
    // The file, open for writing on the handle of its creation; null before create and after
    // publish or discard.
    FullWriteFile *device() const { return m_device; }
    int handle() const { return m_file; }

    // Puts the file on the disk and moves it onto the target, while its name still leads to
    // the file held and nothing but a plain file (or a link, replaced itself) is at the target.
    // False with errorString() otherwise; the file is then still held.
    bool publish();
    // Closes the file and removes its name while that still leads to it. False when the name
    // leads elsewhere now (it is then left alone) or could not be removed.
    bool discard();

    QString errorString() const { return m_error; }

    // Called with the partial path once it is noted and before the file is made.
    std::function<void(const QString &path)> beforeCreation;

private:
    Q_DISABLE_COPY(PartialFile)

    bool leadsToHeld() const;
    void close();

    QString m_target;
    QString m_path;
    QByteArray m_name;
    QByteArray m_targetName;
    int m_folder = -1;
    int m_file = -1;
    FullWriteFile *m_device = nullptr;
    bool m_published = false;
    QString m_error;
};
