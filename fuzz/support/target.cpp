/*
 * Connects a target's Seeds and Fuzz to libFuzzer's entry points and turns a broken Require into
 * an abort, which the fuzzer reports with the input that caused it.
 */
#include "support/target.h"

#include "platform/base/text.h"

#include <QDir>
#include <QFileInfo>

void Require(bool holds, std::source_location place)
{
    if (!holds)
        qFatal("%s:%u: does not hold", place.file_name(), place.line());
}

/// Sows the seeds when the last argument is a corpus folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const QString corpus = QFile::decodeName((*argv)[*argc - 1]);
    if (!QFileInfo(corpus).isDir())
        return 0;
    // Counted up before use, so the files are seed1, seed2 and so on; a later run overwrites them.
    int number = 0;
    for (const QByteArray& seed : Seeds()) {
        QFile file(QDir(corpus).filePath(Text("seed{}", ++number)));
        Require(file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    Fuzz({data, qsizetype(size)});
    return 0;
}
