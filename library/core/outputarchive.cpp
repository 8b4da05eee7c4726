#include "outputarchive.h"

#include <QFile>

#include <quazip/JlCompress.h>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cstdio>
#endif

OutputArchive::OutputArchive(QObject *parent) : TempConverterOutput(parent), placeholder(nullptr) {}

OutputArchive::~OutputArchive()
{
    delete placeholder;
}

bool OutputArchive::prepare()
{
    if (!TempConverterOutput::prepare())
        return false;
    delete placeholder;
    placeholder = new QFile(outPath);
    return placeholder->open(QIODevice::WriteOnly);
}

bool OutputArchive::finalize()
{
    // Only a target that prepare claimed is written.
    const bool claimed = placeholder && placeholder->isOpen();
    if (placeholder) {
        if (claimed) {
            placeholder->close();
            placeholder->remove();
        }
        delete placeholder;
        placeholder = nullptr;
    }
    const QString folder = tempDirPath();
    const bool packed = claimed && !folder.isEmpty() && JlCompress::compressDir(outPath, folder, true);
    TempConverterOutput::finalize();
    return packed;
}

bool OutputArchive::ReplaceFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                       reinterpret_cast<const wchar_t *>(to.utf16()), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}
