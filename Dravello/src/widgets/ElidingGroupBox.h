#pragma once

#include <QGroupBox>
#include <QString>

// A group box whose title gives way to the box's width: a title too long
// for the box is shown elided in the middle, with the whole title as the
// tooltip of the title, and the title never sets the box's least width, so
// a long title cannot widen the window.
class ElidingGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ElidingGroupBox(QWidget* parent = nullptr);

    // The whole title; title() gives it as shown.
    void setTitle(const QString& title);
    const QString& fullTitle() const { return m_fullTitle; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTitle();
    QRect titleRect() const;

    QString m_fullTitle;
};
