/*
 * Looks for separators in a copy with "/" throughout, so the pieces cut from a path keep the
 * separators they came with.
 */
#include "module/cashtransfer/paths.h"

#include "platform/base/text.h"

#include <QFileInfo>

namespace cashtransfer {

QString FolderOf(const QString& path)
{
    return path.left(LocalPath(path).lastIndexOf(u'/') + 1);
}

QString FileNameOf(const QString& path)
{
    return path.mid(FolderOf(path).size());
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot inside a folder's name starts no extension: in "a.b/c" the dot is at 1, before the
    // folder's length of 4, so ".pdf" is appended and gives "a.b/c.pdf".
    return (dot >= FolderOf(path).size() ? path.left(dot) : path) + extension;
}

QString LocalPath(const QString& path)
{
    return QString(path).replace(u'\\', u'/');
}

bool FileExists(const QString& path)
{
    return QFileInfo(LocalPath(path)).isFile();
}

bool StaysInFolder(const QString& relativePath)
{
    return !LocalPath(relativePath).split(u'/').contains("..") && !relativePath.contains(QChar::Null);
}

QString LeavesFolderText(const QString& name)
{
    return Text("名称[{}]超出了所在的文件夹，不予使用", name);
}

} // namespace cashtransfer
