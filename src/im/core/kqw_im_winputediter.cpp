#include "kqw_im_winputediter.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_scrollbar.h"
#include "kq_im_pastedhtml.h"
#include "kq_im_richtextpictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {

const QString kImFormat = QStringLiteral("TextfromIm");
const QString kMarkdownFormat = QStringLiteral("text/markdown");
int g_shotImageNumber = 1;

QString pictureTag(const QString& name)
{
    return QStringLiteral("<img src=\"%1\"/>").arg(name);
}

const QRegularExpression& pictureTags()
{
    static const QRegularExpression tag(QStringLiteral("<img src=\"([^\"]*)\"/>"));
    return tag;
}

bool isEmoticon(const QString& src)
{
    const QSharedPointer<KQ_Common_FaceExpressDictionary> dictionary = chatEmotionDictionary();
    return dictionary && !dictionary->codeForImage(src).isEmpty();
}

} // namespace

KQW_IM_WINPUTEDITER::KQW_IM_WINPUTEDITER(QWidget* parent)
    : QTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* bar = new KQ_Common_ScrollBar(0, Qt::Vertical, this);
    setVerticalScrollBar(bar);
    connect(bar, &KQ_Common_ScrollBar::sigRangeChange, this, &KQW_IM_WINPUTEDITER::slotRangeChange);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_picture = new KQ_IM_PastedPicture(this);
    connect(m_picture, &KQ_IM_PastedPicture::sigRead, this, &KQW_IM_WINPUTEDITER::pictureRead);
}

KQW_IM_WINPUTEDITER::~KQW_IM_WINPUTEDITER() = default;

int KQW_IM_WINPUTEDITER::nextShotImageNumber()
{
    return g_shotImageNumber;
}

void KQW_IM_WINPUTEDITER::slotRangeChange()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// ---- Keys, mouse, focus, menu ----

void KQW_IM_WINPUTEDITER::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The Ctrl key's own press is not the key that follows a click.
    const bool modifierKey = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
    if (event->modifiers() == Qt::ControlModifier && !modifierKey) {
        if (enter) {
            qDebug() << "sigControlReturn";
            emit sigControlReturn();
        }
        if (m_mouseReleased) {
            m_mouseReleased = false;
            QTextEdit::keyPressEvent(event);
            return;
        }
        if (key == Qt::Key_C) {
            slotCopy();
            return;
        }
        if (key == Qt::Key_V) {
            slotPaste();
            return;
        }
    }
    if (enter) {
        qDebug() << "sigReturn";
        emit sigReturn();
    } else if (key == Qt::Key_Space) {
        // A space at the right edge of the first line starts a new paragraph instead.
        const QTextLayout* layout = document()->firstBlock().layout();
        if (layout && layout->lineCount() > 0 && cursorRect().left() >= int(layout->lineAt(0).width())) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString());
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString());
            QTextEdit::keyPressEvent(&press);
            QTextEdit::keyReleaseEvent(&release);
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void KQW_IM_WINPUTEDITER::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouseReleased = true;
    QTextEdit::mouseReleaseEvent(event);
}

void KQW_IM_WINPUTEDITER::focusOutEvent(QFocusEvent* event)
{
    // The selection stays highlighted while another window (the emoticon picker) has the focus.
    if (textCursor().hasSelection())
        return;
    QTextEdit::focusOutEvent(event);
}

QMenu* KQW_IM_WINPUTEDITER::createContextMenu()
{
    auto* menu = new QMenu(nullptr);
    menu->addSeparator();
    const bool selection = textCursor().hasSelection();
    QAction* cut = menu->addAction(tr("剪切(&T)"), this, &KQW_IM_WINPUTEDITER::slotCut);
    QAction* copy = menu->addAction(tr("复制(&C)"), this, &KQW_IM_WINPUTEDITER::slotCopy);
    menu->addAction(tr("粘贴(&P)"), this, &KQW_IM_WINPUTEDITER::slotPaste);
    cut->setEnabled(selection);
    copy->setEnabled(selection);
    return menu;
}

void KQW_IM_WINPUTEDITER::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

// ---- Copy, cut, paste ----

void KQW_IM_WINPUTEDITER::slotCopy()
{
    if (!textCursor().hasSelection())
        return;
    const std::unique_ptr<QMimeData> selection(createMimeDataFromSelection());
    const QString richText = selection ? selection->html() : QString();
    const QString plain = removeEmotionTags(imagesToTags(richText));
    auto* data = new QMimeData;
    data->setData(kImFormat, richText.toUtf8());
    data->setText(plain);
    QApplication::clipboard()->setMimeData(data);
}

void KQW_IM_WINPUTEDITER::slotCut()
{
    if (!textCursor().hasSelection())
        return;
    slotCopy();
    textCursor().removeSelectedText();
}

void KQW_IM_WINPUTEDITER::slotPaste()
{
    // The picture being read goes in alone.
    if (isReadingPicture())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Messages copied from a chat keep their emoticons, however the paste was asked for.
    if (data && data->hasFormat(kImFormat))
        pasteText(data);
    else if (data && data->hasText())
        insertPastedText(data->text());
    else
        paste();
}

bool KQW_IM_WINPUTEDITER::canInsertFromMimeData(const QMimeData* source) const
{
    return !isReadingPicture() && (KQ_IM_PastedPicture::offers(source) || source->hasUrls() || hasPastedText(source));
}

void KQW_IM_WINPUTEDITER::insertFromMimeData(const QMimeData* source)
{
    if (isReadingPicture())
        return;
    if (KQ_IM_PastedPicture::offers(source)) {
        readPicture(QStringLiteral("screenshot_image_%1").arg(g_shotImageNumber++), source);
    } else if (source->hasUrls()) {
        for (const QUrl& url : source->urls())
            emit sigSendFile(url);
    } else if (hasPastedText(source)) {
        pasteText(source);
    }
    // Nothing else is pasted, also not an empty clipboard (nothing copied yet on this desktop),
    // which has no format at all.
}

void KQW_IM_WINPUTEDITER::setPictureFiles(std::function<QString()> newFile, std::function<qint64()> maxBytes)
{
    m_newPictureFile = std::move(newFile);
    m_maxPictureBytes = std::move(maxBytes);
}

bool KQW_IM_WINPUTEDITER::isReadingPicture() const
{
    return m_picture->isReading();
}

void KQW_IM_WINPUTEDITER::readPicture(const QString& name, const QMimeData* source)
{
    // A picture goes out as a picture message of its own: only into an empty editor.
    if (!toPlainText().isEmpty())
        return;
    KQ_IM_PastedPicture::Request request = KQ_IM_PastedPicture::requestFor(source);
    // Made as large as the input shows it now (fitPicture draws it within the input after).
    request.previewBox = viewport()->size().expandedTo(QSize(32, 32));
    request.file = m_newPictureFile ? m_newPictureFile() : QString();
    request.maxFileBytes = m_maxPictureBytes ? m_maxPictureBytes() : -1;
    m_pictureName = name;
    if (m_picture->start(std::move(request)))
        showReading(true);
}

void KQW_IM_WINPUTEDITER::pictureRead(const KQ_IM_PastedPicture::Result& result)
{
    showReading(false);
    if (result.outcome != KQ_IM_PastedPicture::Outcome::Read) {
        emit sigPictureRefused(KQ_IM_PastedPicture::refusal(result));
        return;
    }
    // Text set meanwhile (a draft given back): the picture is not for this editor any more.
    if (!toPlainText().isEmpty()) {
        if (result.png.isEmpty() && !result.file.isEmpty())
            QFile::remove(result.file);
        return;
    }
    document()->addResource(QTextDocument::ImageResource, QUrl(m_pictureName), result.preview);
    m_pictureSize = result.preview.size();
    QTextImageFormat format;
    format.setName(m_pictureName);
    format.setWidth(m_pictureSize.width());
    format.setHeight(m_pictureSize.height());
    textCursor().insertImage(format);
    fitPicture();
    emit sigScreenShotImg(result.file, result.png);
}

void KQW_IM_WINPUTEDITER::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fitPicture();
}

void KQW_IM_WINPUTEDITER::fitPicture()
{
    if (m_pictureName.isEmpty() || m_pictureSize.isEmpty())
        return;
    int at = -1;
    for (QTextBlock block = document()->begin(); block.isValid() && at < 0; block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd() && at < 0; ++it)
            if (it.fragment().charFormat().isImageFormat() && it.fragment().charFormat().toImageFormat().name() == m_pictureName)
                at = it.fragment().position();
    if (at < 0)
        return;
    QTextCursor picture(document());
    picture.setPosition(at);
    picture.setPosition(at + 1, QTextCursor::KeepAnchor);
    // A resize is no edit: nothing is told of it.
    const QSignalBlocker quiet(this);
    const auto fitIn = [this, &picture](const QSize& room) {
        QTextImageFormat format = picture.charFormat().toImageFormat();
        const QSize size = m_pictureSize.scaled(room.boundedTo(m_pictureSize).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
        format.setWidth(size.width());
        format.setHeight(size.height());
        picture.setCharFormat(format);
    };
    const int margin = 2 * int(document()->documentMargin()) + 4;
    QSize room = viewport()->size() - QSize(margin, margin);
    fitIn(room);
    // The line under a picture is as deep as its font: what still overflows comes off its height.
    const qreal over = document()->size().height() - viewport()->height();
    if (over > 0) {
        room.setHeight(room.height() - int(std::ceil(over)));
        fitIn(room);
    }
}

void KQW_IM_WINPUTEDITER::showReading(bool reading)
{
    if (reading)
        m_placeholder = placeholderText();
    setReadOnly(reading);
    setPlaceholderText(reading ? tr("正在读取图片…") : m_placeholder);
    if (reading)
        viewport()->setCursor(Qt::BusyCursor);
    else
        viewport()->setCursor(Qt::IBeamCursor);
}

void KQW_IM_WINPUTEDITER::insertTagLine(QTextCursor& cursor, const QString& line)
{
    // Only the tags of emoticons are markup; any other picture is left out (its name may be any
    // file of this computer, and what the input shows is what is sent); the rest is text as it
    // stands.
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pictureTags().globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        cursor.insertText(line.mid(last, m.capturedStart() - last));
        if (isEmoticon(m.captured(1))) {
            QTextImageFormat format;
            format.setName(m.captured(1));
            cursor.insertImage(format);
        }
        last = m.capturedEnd();
    }
    cursor.insertText(line.mid(last));
}

qsizetype KQW_IM_WINPUTEDITER::shownLength(const QString& tagText)
{
    qsizetype length = tagText.size();
    QRegularExpressionMatchIterator it = pictureTags().globalMatch(tagText);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        length -= m.capturedLength() - (isEmoticon(m.captured(1)) ? 1 : 0);
    }
    return length;
}

int KQW_IM_WINPUTEDITER::room() const
{
    const int capacity = m_capacity ? m_capacity() : -1;
    if (capacity < 0)
        return -1;
    const QTextCursor cursor = textCursor();
    // characterCount() holds the document's closing paragraph separator too.
    const int stays = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return qMax(0, capacity - stays);
}

void KQW_IM_WINPUTEDITER::insertPastedText(const QString& text)
{
    const int fits = room();
    if (fits < 0 || text.size() <= fits) {
        insertPlainText(text);
        return;
    }
    // Laying out and counting a text of megabytes (a whole file pasted) would hold the client for
    // seconds: the editor takes what fits, and no half of a surrogate pair.
    qsizetype kept = fits;
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    if (kept > 0)
        insertPlainText(text.left(kept));
    emit sigPasteCut(int(kept));
}

bool KQW_IM_WINPUTEDITER::hasPastedText(const QMimeData* data)
{
    return data->hasText() || data->hasHtml() || data->hasFormat(kImFormat) || data->hasFormat(kMarkdownFormat);
}

QString KQW_IM_WINPUTEDITER::pastedPlainText(const QMimeData* data, int fits)
{
    if (data->hasText())
        return data->text();
    // Rich text alone is read only as far as it fits, and its pictures stay out: it is never
    // parsed into the document (whose layout of megabytes would hold the client for seconds).
    if (data->hasHtml())
        return KQ_IM_PastedHtml::text(data->html(), fits < 0 ? -1 : qsizetype(fits) + 1);
    // Markdown alone goes in as it is written.
    return QString::fromUtf8(data->data(kMarkdownFormat));
}

bool KQW_IM_WINPUTEDITER::insertChatText(const QMimeData* data, const QString& text, int fits)
{
    // Rich text that would not fit goes in as plain text: its pictures are not looked for in
    // megabytes of markup only to be cut off.
    if (fits >= 0 && text.size() > fits)
        return false;
    const QString payload = QString::fromUtf8(data->data(kImFormat));
    const QStringList lines = imagesToTags(payload).split(QLatin1Char('\n'));
    // The plain text beside it may say less than the markup holds.
    if (fits >= 0) {
        qsizetype shown = lines.size() - 1;
        for (const QString& line : lines)
            shown += shownLength(line);
        if (shown > fits)
            return false;
    }
    if (lines.size() == 1) {
        QTextCursor cursor = textCursor();
        if (!lines.first().isEmpty()) {
            insertTagLine(cursor, lines.first());
            setTextCursor(cursor);
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock();
        }
    } else {
        QTextCursor cursor(document());
        for (const QString& line : lines) {
            cursor.movePosition(QTextCursor::End);
            if (!document()->isEmpty())
                cursor.insertBlock();
            insertTagLine(cursor, line);
        }
        setTextCursor(cursor);
    }
    return true;
}

void KQW_IM_WINPUTEDITER::pasteText(const QMimeData* data)
{
    if (isReadingPicture())
        return;
    const int fits = room();
    // Read once: from another program the clipboard's data comes over the display each time.
    const QString text = pastedPlainText(data, fits);
    if (!data->hasFormat(kImFormat) || !insertChatText(data, text, fits))
        insertPastedText(text);
    emit sigTextPasted();
}

// ---- Conversions ----

QString KQW_IM_WINPUTEDITER::imagesToTags(QString richText)
{
    if (richText.isEmpty())
        return QString();
    const bool dictionary = !chatEmotionDictionary().isNull();
    const KQ_IM_RichTextPictures rewritten = replaceParagraphPictures(richText, [dictionary](const QString& src) {
        // Without the dictionary no picture has a tag.
        return dictionary ? pictureTag(src) : QString();
    });
    if (rewritten.paragraphs == 0 || rewritten.xml.isEmpty())
        return richText;
    return richTextToPlainText(rewritten.xml);
}

QString KQW_IM_WINPUTEDITER::removeEmotionTags(QString tagText)
{
    const QSharedPointer<KQ_Common_FaceExpressDictionary> dictionary = chatEmotionDictionary();
    if (!dictionary)
        return tagText;
    const QStringList images = dictionary->images();
    if (images.isEmpty() || images.size() != dictionary->codes().size())
        return tagText;
    for (const QString& image : images)
        tagText.remove(pictureTag(image));
    return tagText;
}
