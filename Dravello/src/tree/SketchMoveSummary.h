#ifndef DRAVELLO_TREE_SKETCHMOVESUMMARY_H
#define DRAVELLO_TREE_SKETCHMOVESUMMARY_H

#include "SketchMove.h"

#include <QMessageBox>
#include <QString>

// The message that ends a move: how many sketches were moved and where to,
// and each sketch still on the receiver with the reason. A long list is cut
// short in the text and given whole in the details.
struct SketchMoveSummary {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    QString details; // empty unless the text's list is cut short
};

SketchMoveSummary summarizeSketchMove(const SketchMoveReport& report, const QString& receiverFolder,
                                      const QString& backupFolder);

#endif
