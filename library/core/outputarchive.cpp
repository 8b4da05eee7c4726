#include "outputarchive.h"

#include <QFile>

#include <quazip/JlCompress.h>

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
