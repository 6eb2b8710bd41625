#pragma once

#include <QLabel>
#include <QString>

// A one-line text from outside (a name, a last message, a file name) shortened with "…" to the
// width its layout gives the label, so that it never runs into what stands beside it at any
// width. Its size hint is the whole text; it shrinks down to a few letters. The whole text is
// fullText(); text() is what is drawn.
class KQ_Common_ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString fullText READ fullText WRITE setFullText)

public:
    explicit KQ_Common_ElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);
    ~KQ_Common_ElidedLabel() override;

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
    Qt::TextElideMode m_mode;
};
