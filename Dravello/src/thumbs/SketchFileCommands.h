#ifndef DRAVELLO_THUMBS_SKETCHFILECOMMANDS_H
#define DRAVELLO_THUMBS_SKETCHFILECOMMANDS_H

#include "MetadataPtr.h"

#include <QObject>
#include <QString>

#include <optional>

class FileManager;
class QWidget;
class SketchPage;

Q_MOC_INCLUDE("DocumentMetaData.h")

// The sketch file read into a record of its own; empty when it cannot be read.
MetadataPtr readSketch(const QString& path);

// The browser's file commands on one sketch file at a time: delete, copy,
// rename, show in the file manager, and the merge of two sketches. It owns
// the questions and messages of these commands (asked through the prompt
// interface over the given widget) and tells the page model when the
// folder's files changed; it knows paths, never the view's rows. The rules
// for new names are SketchFileActions'. GUI thread only.
class SketchFileCommands : public QObject {
    Q_OBJECT

public:
    // Two sketches read and agreed to be merged into a new file.
    struct Merge {
        MetadataPtr first;
        MetadataPtr second;
        QString path;
    };

    SketchFileCommands(SketchPage& page, QWidget& dialogParent);

    // The file manager that shows a sketch's folder (the desktop's by default; not owned).
    void setFileManager(FileManager& fileManager) { m_fileManager = &fileManager; }

    // Asks, then deletes the file; a failure is told. True when the user
    // agreed: the sketch is no longer shown either way.
    bool deleteSketch(const QString& path);
    // Asks for a folder and copies the file into it.
    void copySketch(const QString& path);
    // Asks for a new base name and renames the file. The new path, or empty
    // when the file keeps its name (a refusal is told).
    QString renameSketch(const QString& path);
    bool showLocation(const QString& path);
    // Reads both sketches and asks whether to merge the dragged one with the
    // target; none when there is nothing to merge or the user declined.
    std::optional<Merge> askToMerge(const QString& draggedPath, const QString& targetPath);
    // Merges the two sketches into a new record at the path and hands it to
    // mergeDocSave, whose receiver writes it.
    void merge(const Merge& merge);

signals:
    void mergeDocSave(MetadataPtr result_metadata);
    // Off while the rename asks for its name.
    void enableEnterKeyHandling(bool enable);

private:
    SketchPage& m_page;
    QWidget& m_dialogParent;
    FileManager* m_fileManager;
};

#endif
