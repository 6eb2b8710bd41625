#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>

class KQ_Common_FaceExpressDictionary;

// The chat editor's rich text (QTextEdit::toHtml) read as XML, with every picture that stands
// directly in a paragraph replaced by a text of the caller's choice, written back out.
struct KQ_IM_RichTextPictures
{
    // The serialised document; the part read before a parse error when the text is not
    // well-formed.
    QString xml;
    // How many "p" elements the document holds.
    int paragraphs = 0;
};

// The text is made readable as XML first: the DOCTYPE line goes, and HTML's named entities
// (which XML does not declare) become character references. pictureText gets each picture's
// src attribute and returns what stands in its place.
KQ_IM_RichTextPictures replaceParagraphPictures(const QString& richText,
                                                const std::function<QString(const QString& src)>& pictureText);

// The plain text a rich-text document shows, as the editor's toPlainText gives it.
QString richTextToPlainText(const QString& richText);

// The shared emoticon dictionary ("imEmotion"); null while none is registered.
QSharedPointer<KQ_Common_FaceExpressDictionary> chatEmotionDictionary();
