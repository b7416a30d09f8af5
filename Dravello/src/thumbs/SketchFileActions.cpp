/*
 * Derives and applies new names for sketch files without touching their contents. Each function
 * works on paths alone; renameFile is the only one that changes the disk.
 */
#include "SketchFileActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Besides the cases the header names, a name with a NUL character is refused too.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Example: path "/a/b/sk.v2.hlv" with baseName "new" gives "/a/b/new.v2.hlv" in native separators,
// because the complete suffix is everything after the first dot.
QString renamedPath(const QString& path, const QString& baseName)
{
    if (!isPlainFileName(baseName))
        return QString();
    const QFileInfo file(path);
    return QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/') + baseName
                                    + QLatin1Char('.') + file.completeSuffix());
}

QString renameFile(const QString& from, const QString& to)
{
    // exists() follows links; a dangling link still takes the name.
    const QFileInfo target(to);
    // A refusal is a translated message, not a QFile error, so the caller can show either one the
    // same way.
    if (target.exists() || target.isSymLink())
        return QCoreApplication::translate("SketchFileActions", "A file of that name already exists.");
    QFile file(from);
    return file.rename(to) ? QString() : file.errorString();
}

// Example: "/d/a.hlv" and "/e/b.x.hlv" give "/d/a_b.hlv", since baseName stops at the first dot;
// the separators are not made native here.
QString mergedSketchPath(const QString& first, const QString& second)
{
    const QFileInfo firstFile(first);
    return firstFile.absolutePath() + QLatin1Char('/') + firstFile.baseName() + QLatin1Char('_')
        + QFileInfo(second).baseName() + QStringLiteral(".hlv");
}
