#pragma once

#include <QImage>
#include <QTextEdit>
#include <QUrl>

#include <functional>

class QMenu;

// The chat's message editor: rich text with emoticons and pasted pictures as inline images. Its
// copy writes the clipboard format "TextfromIm" (the selection's rich text) beside the plain
// text without emoticons; its paste reads that format back, so emoticons survive a copy. Ctrl+V
// pastes plain text unless it follows a mouse click; a pasted or dropped picture stands in an
// empty editor only (the input panel sends it as a picture), and dropped files are handed on.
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
    // Puts the picture into the empty editor under the name and reports it.
    void insertShotImage(QUrl name, QImage picture);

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
    void sigScreenShotImg(QImage picture);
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
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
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
};
