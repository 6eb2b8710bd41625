#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

// The table that pairs emoticon codes ("[rain cloud]") with their images (":/faceexpress/…"),
// read once from the emoticon list file and extended by six built-in pairs; shared under
// "imEmotion". It also measures chat text for the message bubbles: an emoticon is drawn 30 px
// wide, and a message may end in a style suffix (font and colour after a fixed marker).
class KQ_Common_FaceExpressDictionary : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Common_FaceExpressDictionary(QObject* parent = nullptr);
    // Reads another list file (a test's fixture) in place of the bundle's.
    KQ_Common_FaceExpressDictionary(const QString& listFile, QObject* parent);
    ~KQ_Common_FaceExpressDictionary() override;

    // The marker before a message's style suffix.
    static const QString styleMarker;

    void loadDictionary();

    QStringList codes() const { return m_codes; }
    QStringList images() const { return m_images; }
    // The image of a code ("" when unknown); a code given twice has the later image.
    QString imageForCode(const QString& code) const { return m_imageByCode.value(code); }
    // The code of the first entry with this image path (exact); "" when none.
    QString codeForImage(QString imagePath) const;

    // The message's style font, or "Microsoft YaHei" at 12 px without a style.
    void messageFont(QString message, QFont* font) const;
    // The message's style font and text colour: "Microsoft YaHei" at 12 px and black without a
    // style. Either may be null.
    void messageStyle(QString message, QFont* font, QColor* color) const;
    // Removes the emoticons (codes, and image tags of the images) and returns how many there were.
    int countEmoticons(QString& text) const;
    // The text's size in its message font, every emoticon 30 px wide.
    QSize textSize(QString text) const;
    // The bubble size, text colour and font of a message; always true.
    bool calcMessageSize(QString message, int maxWidth, QSize* size, QColor* color, QFont* font) const;
    // The text with line breaks inserted so that its lines fit the width; unchanged for width <= 0.
    QString wrapText(QString text, int width) const;

private:
    // The text after the first marker up to a second one.
    static QString styleOf(const QString& message);
    void addEntry(const QString& code, const QString& image);

    QString m_listFile;
    QMap<QString, QString> m_imageByCode;
    QStringList m_codes;
    QStringList m_images;
};
