#pragma once

#include "kq_common_abstractitemmodel.h"
#include "kq_common_abstractitemwidget.h"

#include <QColor>
#include <QMargins>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

class KQ_Common_TextBrowser;
struct KQ_IM_BubbleText;
class QHBoxLayout;
class QLabel;
class QTextEdit;
struct XS_ImCommonInfo;

// What every message row of a chat's message list shares: the row's message found through its
// index, the header (the sender's avatar and name and the time for other people's messages, the
// time alone for one's own), the mirrored layout (others' messages on the left under their
// avatar, one's own on the right), the bubble and its width, the send-failure mark, and the hooks
// through which the list selects and copies across rows. A row kind derives from it, copies its
// record, calls buildFrame with the widget its bubble shows, and fills the bubble in buildBubble,
// which runs again whenever the list's width changes.
class KQ_IM_MsgRowFrame : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_MsgRowFrame(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_MsgRowFrame() override;

    // Toggles the whole row's selection (the list's select-all); the positions are not read.
    void selectAllText(int x1, int y1, int x2, int y2) override;
    // With the row selected: the header line, a newline, the row's text as typed (emoticons as
    // picture tags, links as their text, its own line breaks), a newline.
    void appendSelectedText(QString& out) override;
    // A selected row keeps its widget.
    bool keepsState() const override { return m_selected; }

    // The sender as the header names it: the contact service's display form of the account,
    // without "tel:" (also a second one).
    static QString senderText(const QString& account);
    // The small default avatar of a person: by the byte sum of the address the contact service
    // gives for the account; the first one without the service.
    static QString defaultAvatarPath(const QString& account);
    // The sender's published avatar made round, or the default avatar.
    static QPixmap senderAvatar(const QString& account);

    QString content() const { return m_content; }
    bool isSelected() const { return m_selected; }

signals:
    void sigDeselect();
    void sigMoveScroller();
    void sigSelectText(QString text);

public slots:
    // Clears the body's and the header's selections.
    virtual void slotDeselect();
    // The list's new width: the bubble is built again for it.
    virtual void slotResizeEvent(int width);

protected:
    template <class T>
    QSharedPointer<T> itemDataAs() const
    {
        return qSharedPointerObjectCast<T>(KQ_Common_AbstractItemModel::itemDataOf(m_index));
    }

    // Builds the row around body: header, bubble (m_wContent, holding body and whatever the row
    // adds to m_bubbleLayout), and for one's own messages the hidden failure mark when asked.
    // Returns false, building only the empty frame, when the header cannot be made (no presence
    // service, or another's message without a sender).
    struct FrameLook
    {
        QMargins ownBubble{2, 5, 10, 2};
        QMargins otherBubble{10, 5, 2, 2};
        bool failureMark = true;
        // Others' avatar from their presence, and no header at all without the presence
        // service; otherwise the default avatar and the header whatever the service.
        bool presenceHeader = true;
        // The bubble as high as its content, at the top of the room the row leaves it, rather
        // than stretched over that room.
        bool bubbleFitsContent = false;
    };
    bool buildFrame(const XS_ImCommonInfo& info, const QString& sendTime, QWidget* body, const FrameLook& look);
    bool buildFrame(const XS_ImCommonInfo& info, const QString& sendTime, QWidget* body)
    {
        return buildFrame(info, sendTime, body, FrameLook());
    }
    // The read-only browser "m_contentEdit" of a text bubble: no scroll bars, frame, menu or
    // focus (keys stay with the list and the chat input), selectable, links reported and never
    // followed by itself. It becomes the row's selectable body.
    KQ_Common_TextBrowser* createMessageBrowser();
    // Fills the bubble for the current width; nothing in the base.
    virtual void buildBubble();
    // Shows a measured text in the message browser: its font, colour and HTML, the browser sized
    // to the measured text (it wraps the lines itself) and the bubble around it, at least
    // minWidth wide. mergeCurrent and always as KQ_Common_MessageHtml::setDocumentColor has them.
    void showBubble(const KQ_IM_BubbleText& bubble, bool mergeCurrent, bool always, int minWidth = 85);
    // The text width of the bubble: the row's width less the avatar column for others' messages
    // (64) or less 32; never below 1.
    int bubbleTextWidth() const;
    // Whether the body holds a selection (copy takes the row then).
    virtual bool hasBodySelection() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPersistentModelIndex m_index;
    QLabel* m_headPicLab = nullptr;
    QLabel* m_perInfoLab = nullptr;
    QWidget* m_wContent = nullptr;
    QHBoxLayout* m_bubbleLayout = nullptr;
    // The widget that shows the message, when it is text; selected and cleared with the row.
    QTextEdit* m_selectBody = nullptr;
    QString m_content;
    // What a copy of the row takes of its body: text, picture tags and real line breaks.
    QString m_copyText;
    int m_maxWidth = 0;
    QColor m_textColor;
    QLabel* m_sendFail = nullptr;
    bool m_selected = false;
    bool m_framed = false;
};
