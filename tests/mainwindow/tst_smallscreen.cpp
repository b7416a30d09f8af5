// The window on a small screen (1024 x 600), maximised: a sketch whose path
// is far wider than the screen opens in the editor without widening the
// window, which stays maximised, in the editor and back in the browser; the
// editor's title shows the path elided in the middle and whole as its
// tooltip, and the layer list keeps its room.

#include "WindowTestSupport.h"

#include "ElidingGroupBox.h"

#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>

using windowtest::WindowRig;

namespace {

const QSize kScreen(1024, 600);
constexpr int kPathLength = 300;

// A copy of the fixture in folders below the documents folder, at a path
// of exactly `length` characters.
QString sketchAtPathOfLength(const WindowRig& rig, int length)
{
    const QString name = QStringLiteral("/sketch.hlv");
    QString folder = rig.documents();
    int missing = length - int(folder.size()) - int(name.size());
    while (missing > 0) {
        const int part = std::min(missing - 1, 200);
        folder += QLatin1Char('/') + QString(part, QLatin1Char('p'));
        missing -= part + 1;
    }
    QDir().mkpath(folder);
    const QString path = folder + name;
    return QFile::copy(windowtest::kInkMLFixture, path) ? path : QString();
}

QRect titleRect(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void longPathKeepsTheWindowOnTheScreen();
};

void TestSmallScreen::longPathKeepsTheWindowOnTheScreen()
{
    WindowRig rig;
    const QString path = sketchAtPathOfLength(rig, kPathLength);
    QCOMPARE(path.size(), kPathLength);
    QVERIFY(rig.start());
    MainWindow& window = *rig.window;
    window.showMaximized();
    const QRect screen = window.screen()->availableGeometry();
    QCOMPARE(screen.size(), kScreen);
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.frameGeometry(), screen);
    const QSize maximised = window.size();

    // A short path first: the layer list's room to keep.
    QVERIFY(rig.open("a.hlv"));
    QApplication::sendPostedEvents();
    LayerManager* editor = rig.editor();
    const int layerListWidth = editor->m_layer_manage_group->width();
    editor->m_back2preview_btn->click();

    QVERIFY(window.LoadSpecificFile(path));
    QVERIFY(rig.editorShows(path));
    QApplication::sendPostedEvents();
    QTest::qWait(50);

    QVERIFY2(window.minimumSizeHint().width() <= screen.width(),
             qPrintable(QString::number(window.minimumSizeHint().width())));
    QCOMPARE(window.size(), maximised);
    QVERIFY(window.isMaximized());
    QTRY_COMPARE(editor->m_layer_manage_group->width(), layerListWidth);
    ElidingGroupBox* header = editor->m_edit_group;
    // The fixture's document carries the tag Harbour.
    const QString title = QStringLiteral("File : ") + path + QStringLiteral(" Tag : \"Harbour\"");
    QCOMPARE(header->toolTip(), title);
    QVERIFY2(header->title().contains(QChar(0x2026)), qPrintable(header->title()));
    QVERIFY(header->title().startsWith(QStringLiteral("File : ") + path.left(4)));
    QVERIFY(header->title().endsWith(QStringLiteral("Tag : \"Harbour\"")));
    QVERIFY2(header->rect().contains(titleRect(*header)),
             qPrintable(QStringLiteral("title %1 wide in a box %2 wide")
                            .arg(titleRect(*header).width())
                            .arg(header->width())));

    editor->m_back2preview_btn->click();
    QApplication::sendPostedEvents();
    QCOMPARE(window.size(), maximised);
    QVERIFY(window.isMaximized());
}

int main(int argc, char** argv)
{
    return windowtest::runOnScreen<TestSmallScreen>(argc, argv, kScreen, 1.0);
}

#include "tst_smallscreen.moc"
