#pragma once

#include "kq_im_pastedpicture.h"

#include <QTextEdit>
#include <QUrl>

#include <functional>

class QMenu;

// The chat's message editor: rich text with emoticons and pasted pictures as inline images. Its
// copy writes the clipboard format "TextfromIm" (the selection's rich text) beside the plain
// text without emoticons; its paste reads that format back, so emoticons survive a copy. Ctrl+V
// pastes plain text unless it follows a mouse click; a pasted or dropped picture stands in an
// empty editor only (the input panel sends it as a picture), and dropped files are handed on.
// A picture is read away from the window's thread (KQ_IM_PastedPicture), the editor showing that
// it is being read and taking no other paste meanwhile; then it shows the picture within its own
// size, or says why it was refused.
// Any other paste or drop goes in as plain text: rich text (HTML) from another program comes
// without its formatting and pictures, since a message is text; only emoticons come back.
// Given a capacity, a pasted or dropped text goes in only as far as it fits.
class KQW_IM_WINPUTEDITER : public QTextEdit
{
    Q_OBJECT

public:
    explicit KQW_IM_WINPUTEDITER(QWidget* parent = nullptr);
    ~KQW_IM_WINPUTEDITER() override;

    // Tag text of rich text: plain text in which every picture is written as <img src="name"/>.
    static QString imagesToTags(QString richText);
    // Tag text without the tags of emoticon pictures (the plain text of a copy).
    static QString removeEmotionTags(QString tagText);
    // The text part of a paste: "TextfromIm" as rich text (emoticons back), else plain text (that
    // of HTML without its markup and pictures), as much as fits.
    void pasteText(const QMimeData* data);
    // Where the PNG file of a pasted picture goes, asked at each paste ("" or no function: no file,
    // the bytes come with sigScreenShotImg), and the most bytes the picture message takes (-1 or
    // no function: no bound).
    void setPictureFiles(std::function<QString()> newFile, std::function<qint64()> maxBytes);
    // A pasted picture is being read.
    bool isReadingPicture() const;

    // The number the next pasted picture's name ("screenshot_image_<n>") takes; the numbers go
    // up through the whole process, also for pictures the editor refuses.
    static int nextShotImageNumber();
    // The context menu the editor shows (cut, copy, paste); the caller owns it.
    QMenu* createContextMenu();

    // The most characters the editor holds after a paste or drop (a picture counts as one), asked
    // at each paste (it may depend on the chat's mode); -1, the default, for no bound. Typing is
    // not bounded.
    void setCapacity(std::function<int()> characters) { m_capacity = std::move(characters); }
    void setCapacity(int characters)
    {
        setCapacity([characters] { return characters; });
    }

signals:
    // A picture was pasted or dropped into the empty editor, which shows it: its PNG file, or, when
    // that could not be written (a full disk) or none was asked for, the file's name and its bytes.
    void sigScreenShotImg(QString file, QByteArray unwritten);
    // A pasted or dropped picture was refused: why, to tell the user.
    void sigPictureRefused(QString why);
    void sigSendFile(QUrl file);
    void sigReturn();
    void sigControlReturn();
    void sigTextPasted();
    // A pasted or dropped text did not fit: only its first kept characters went in.
    void sigPasteCut(int kept);

public slots:
    void slotRangeChange();
    void slotCut();
    void slotCopy();
    void slotPaste();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Starts reading the picture of the data, to stand under the name; nothing when the editor
    // holds text or a picture is being read.
    void readPicture(const QString& name, const QMimeData* source);
    void pictureRead(const KQ_IM_PastedPicture::Result& result);
    // The editor while a picture is read: read only, saying so, a busy pointer.
    void showReading(bool reading);
    // The pasted picture standing in the editor drawn whole within it, no larger than its preview,
    // however high the input is (the window resized).
    void fitPicture();
    // Inserts one line of tag text as rich text: its picture tags become pictures, everything
    // else stays text.
    void insertTagLine(QTextCursor& cursor, const QString& line);
    // Inserts pasted text at the cursor as plain text, as much of it as fits.
    void insertPastedText(const QString& text);
    // Inserts the "TextfromIm" rich text of a paste whose plain text is text; false, with
    // nothing inserted, when it does not fit.
    bool insertChatText(const QMimeData* data, const QString& text, int fits);
    // Whether the data has a text this editor pastes: plain text, HTML, markdown, "TextfromIm".
    static bool hasPastedText(const QMimeData* data);
    // The plain text of a paste; HTML read only as far as fits characters (-1 for all).
    static QString pastedPlainText(const QMimeData* data, int fits);
    // How many characters tag text shows in the editor: an emoticon's tag counts as one, any
    // other picture's tag as none.
    static qsizetype shownLength(const QString& tagText);
    // How many characters a paste may bring: the capacity less what stays (a selection is
    // replaced); -1 without a capacity.
    int room() const;

    // Set by a mouse release: the next Ctrl key is the standard one (Ctrl+V then pastes rich).
    bool m_mouseReleased = false;
    std::function<int()> m_capacity;
    KQ_IM_PastedPicture* m_picture = nullptr;
    QString m_pictureName;
    QSize m_pictureSize;
    QString m_placeholder;
    std::function<QString()> m_newPictureFile;
    std::function<qint64()> m_maxPictureBytes;
};
