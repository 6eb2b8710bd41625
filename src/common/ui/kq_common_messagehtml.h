#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QTextEdit;
class QUrl;

// The HTML that message bubbles show of a text other people wrote. The text is escaped before
// any markup of ours goes in, so what a peer typed is always shown as typed and never loads or
// links anything; only our own emoticon pictures, links and line breaks are markup.
struct KQ_Common_MessageHtml
{
    // Each code (in list order) with one blank before and after it, then with one blank after it,
    // then alone, becomes "[@i@]" (i its index), so a code's picture swallows a blank on each
    // side and no code is found again inside another's replacement. Works on the raw text, so
    // codes holding "<" or "&" match as typed.
    static QString codesToPlaceholders(QString text, const QStringList& codes);
    // Every "[@i@]" becomes <img src="image i"/>; an index without an image stays as it is.
    static QString placeholdersToImages(QString html, const QStringList& images);
    // In escaped text, each blank-separated piece holding "http://", "www.", "ftp://" or
    // "https://" (the first of these four found, in that order) is linked from that point on:
    // "before<a href="address">link</a>". The address is the unescaped link text,
    // percent-encoded and quoted, "http://" put before a "www." word; a link ends before a line
    // break or an emoticon placeholder.
    static QString linkify(const QString& escapedText);
    // The text a message stands for: a whole HTML document (as other clients may send, holding
    // "<html><head>" and "</html>") as its plain text; any other text as it stands, whatever
    // markup-like characters it holds ("a<b>.txt", "x &lt; y"), for a text is never markup.
    static QString bodyOf(const QString& text);
    // The whole peer text as bubble HTML: placeholders for the codes, escaped, linked, pictures,
    // "<br>" for each line break. Without codes (or when the lists differ) no pictures.
    static QString bubbleHtml(const QString& text, const QStringList& codes, const QStringList& images,
                              bool links);
    // The text as typed with each code's picture as the tag <img src="image"/> (nothing else is
    // markup): what a copied message holds to paste back as the same message. Without codes (or
    // when the lists differ) the text unchanged.
    static QString pictureTagText(const QString& text, const QStringList& codes, const QStringList& images);
    // Opens a link of a message: only http, https and ftp addresses go to the desktop; false for
    // any other.
    static bool openLink(const QUrl& url);
    // The whole document takes the colour as a solid foreground; mergeCurrent: the editor's
    // current character format takes it too. Nothing for an invalid colour unless always.
    static void setDocumentColor(QTextEdit* edit, const QColor& color, bool mergeCurrent, bool always);
};
