#pragma once

#include <QAction>
#include <QString>

// A menu entry whose text is cut to a fixed pixel width; the full text stays readable through
// fullText() and, once cut, as the tool tip.
class KQ_Common_Action : public QAction
{
    Q_OBJECT

public:
    explicit KQ_Common_Action(QObject* parent = nullptr);
    KQ_Common_Action(QString text, QObject* parent, int pixelSize = 14, int width = 120);

    // Always cut at 14 px and 120 pixels, whatever the constructor was given.
    void setText(QString text);
    // Shown whole, for a menu that sizes itself to its entries in every language.
    void setWholeText(QString text);
    QString elideText(QString text, int pixelSize, int width);
    QString fullText();

private:
    QString m_fullText;
};
