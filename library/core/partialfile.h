#pragma once

#include "quelvar4global.h"

#include "heldfolder.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "fullwritefile.h"
class TempDirectory;

// A file written beside its target under a fresh name of its own, "<target>.<8 hex digits>.part"
// (HeldFolder::IsPartialFileName), fitted where the name is long (FittedPath), and moved onto the
// target once complete. Its name is noted in a held folder's note before the file exists, so a
// sweep after a crash removes it; it is made exclusively (O_CREAT|O_EXCL, no link followed,
// never an existing entry) and written only through the handle of that creation. Everything
// acts through the target's folder, opened once (HeldFolder): the file is published only while
// the partial name leads to it, and counts as published only when the target's name leads to it
// afterwards. What had the target's name is kept aside until the publishing is settled.
class QUELVAR4_EXPORT PartialFile
{
    Q_DECLARE_TR_FUNCTIONS(PartialFile)

public:
    explicit PartialFile(const QString &target);
    // The file of that name in the open folder, which it keeps a handle of its own to.
    PartialFile(const HeldFolder &folder, const QString &fileName);
    // Removes the partial file unless it was published (discard).
    ~PartialFile();

    // Opens the target's folder and refuses a target that cannot be replaced (refusal()).
    // create does this itself when not done before.
    bool claim();
    // Notes a fresh partial name in the folder's note, beside the names noted there already,
    // then creates the file under it (setMode's, 0666 by default, less the umask). False with errorString()
    // when the target is refused or the note or the file could not be written.
    bool create(TempDirectory &note);

    // The mode create makes the file with (the umask then applied); 0666 unless set.
    void setMode(mode_t mode) { m_mode = mode; }
    // The target's folder, held from claim on.
    const HeldFolder &folder() const { return m_folder; }

    bool isOpen() const { return m_file >= 0; }
    QString target() const { return m_target; }
    // The partial file's path; empty before create. As noted: an absolute path in the system's
    // bytes.
    QString path() const { return m_path; }
    QByteArray encodedPath() const { return m_noted; }
    // The file, open for writing on the handle of its creation; null before create and after
    // publish or discard.
    FullWriteFile *device() const { return m_device; }
    int handle() const { return m_file; }

    // Puts the file on the disk and moves it onto the target, while its name still leads to
    // the file held and nothing but a plain file or a link (the link itself replaced) is at the
    // target; then checks that the target's name leads to the file. What had the name stays
    // aside (keptPath) until dropOld or restoreOld, or, unless keepOld, is removed at once.
    // False with errorString() otherwise (saying where the file went when the check fails);
    // the target then holds what it held.
    bool publish(bool keepOld = false);
    // After publish: removes what had the target's name before.
    void dropOld();
    // After publish: puts back what had the target's name before (or frees the name when it had
    // none) and removes the published file. False when the old file could not go back (it stays
    // at keptPath(), which is empty when it is no longer in the folder), or when the name had
    // none and the published file could not be removed from it.
    bool restoreOld();
    // After publish: the file published (its device and inode), and whether the target's name
    // still leads to it.
    const struct stat &published() const { return m_held; }
    bool isPublishedInPlace() const;
    // Where what had the target's name lies after publish; empty when there was nothing. As the
    // note names it, in the system's bytes.
    QString keptPath() const;
    // After publish: whether something had the target's name before.
    bool hadOld() const { return m_hasOld; }
    QByteArray encodedKeptPath() const;
    // Closes the file and removes its name while that still leads to it. False when the name
    // leads elsewhere now (it is then left alone) or could not be removed.
    bool discard();

    QString errorString() const { return m_error; }

    // Why the target cannot be replaced by a file: something other than a plain file is there
    // (a folder, a pipe, a device, a socket), as the entry itself or where its link leads; a
    // link to a plain file or to nothing is replaced as a file is. Empty when nothing stands
    // in the way. Judged in the target's open folder.
    QString refusal() const;

    // The path with the tail added to its file name. Where that name would be longer than a
    // folder entry takes (255 bytes), whole characters are cut from the end of the name's base,
    // before its last suffix, so that the tail and the suffix stay.
    static QString FittedPath(const QString &path, const QString &tail);

    // Called with the partial path once it is noted and before the file is made.
    std::function<void(const QString &path)> beforeCreation;

    // The moves of publish and restoreOld, for tests.
    enum Step
    {
        ExchangeWithOld, // the file swapped with what has the target's name
        KeepOld,         // what has the name linked under a second name, where it cannot be swapped
        MoveOnto,        // the file moved onto the target's name
        ExchangeBack,    // swapped back by restoreOld
        RestoreOld,      // the old file moved back onto its name by restoreOld
        DropNew          // the published file removed by restoreOld where nothing had the name
    };
    // Asked before each step with the target's path; an error number other than 0 fails the step
    // as the system would with it. Null: every step runs.
    static void setStepFailure(std::function<int(Step, const QString &target)> failure);

private:
    Q_DISABLE_COPY(PartialFile)

    bool leadsToHeld() const;
    // A partial name beside the target's that nothing in the folder has.
    QByteArray freshName() const;
    // Sets the error that the result of a publish step gives; false.
    bool fail(HeldFolder::Published result);
    void closeFile();

    QString m_target;
    QString m_path;
    QByteArray m_noted;
    // The folder's absolute path the partial files are noted under.
    QByteArray m_folderName;
    QByteArray m_name;
    QByteArray m_targetName;
    HeldFolder m_folder;
    TempDirectory *m_note = nullptr;
    int m_file = -1;
    mode_t m_mode = 0666;
    FullWriteFile *m_device = nullptr;
    bool m_published = false;
    // The published file, and what had the target's name before it.
    struct stat m_held = {};
    struct stat m_old = {};
    bool m_hasOld = false;
    bool m_exchanged = false;
    QByteArray m_oldName;
    QString m_error;
};
