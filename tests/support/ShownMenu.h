#ifndef DRAVELLO_TESTS_SHOWNMENU_H
#define DRAVELLO_TESTS_SHOWNMENU_H

#include <QApplication>
#include <QMenu>

namespace testsupport {

// The popup menu on screen, if any.
inline QMenu* shownMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

} // namespace testsupport

#endif
