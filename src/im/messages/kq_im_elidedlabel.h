#pragma once

#include <QLabel>
#include <QString>

// The name of a file in a file row: its whole text shortened in the middle to the width the row
// gives the label, so that it never runs into the time beside it at any width. Its size hint is
// the whole text (a bubble may grow to show it); it shrinks down to a few letters.
class KQ_IM_ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KQ_IM_ElidedLabel(QWidget* parent = nullptr);
    ~KQ_IM_ElidedLabel() override;

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
