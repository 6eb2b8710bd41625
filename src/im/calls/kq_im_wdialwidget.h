#pragma once

#include "kq_common_qssdialog.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>

class QLineEdit;
class QPushButton;

// The key pad that pops up over a chat window during a call: each tone key is reported as an
// integer (0 to 9, 10 for "*", 11 for "#") for the call to send, and shown in a read-only number
// field. Holding 0 for a second types "+" instead, which is not sent.
class KQ_IM_WDialWidget : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WDialWidget(QWidget* parent = nullptr);
    ~KQ_IM_WDialWidget() override;

    // Empties the number field.
    void clearNumber();
    // Takes its own size and goes to the point (in its parent, or on the screen when it is a
    // window of its own), moved up and left as far as needed to lie whole inside the visible part
    // of its parent (or the screen), above its siblings. It keeps inside as the parent is resized.
    void placeAt(QPoint at);
    QString number() const;
    QLineEdit* numberEdit() const { return m_NumEdit; }

signals:
    void sigDialButtonClicked(int key);
    void sigWindowDeactivate();

public slots:
    void slotButtonValue();
    void slotPressed0();
    void slotReleased0();
    void slotTimeOutShowAdd();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertKey(const QString& text);

    QTimer m_timer;
    QLineEdit* m_NumEdit;
    QPoint m_anchor;
    QPointer<QWidget> m_watchedParent;
};
