/*
 * Lets the user take an avatar from a strip of saved pictures or crop one from a file, then hands
 * its path to the presence service and the settings model. What OK does depends on m_chosenIndex:
 * a valid index into the whole history publishes that file, while -1 saves the crop held in
 * m_preview. Previews from the crop editor arrive in slotSetPreviewImg, which drops the index
 * unless m_fromHistory was raised beforehand. The strip shows one page of m_history, so a row
 * becomes a history index only together with m_page.
 */
#include "kq_setting_wpotoedit.h"

#include "kq_common_filedialog.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_qsswindow.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_widgetgeometry.h"
#include "kq_model_uisetting.h"
#include "kq_platform_privatefiles.h"
#include "kq_setting_functions.h"
#include "kq_setting_wimgeditor.h"
#include "kq_setting_wimglistitem.h"
#include "xs_contact.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// The page count, the strip and the conversion from row to history index all use this value and
// have to agree on it.
const int kPerPage = 7;
// writeDefaultAvatar saves under this name and listHistoryAvatars recognises the file by it. After
// a change of name, files saved under the old one would be listed as ordinary history pictures.
const char* const kDefaultAvatarName = "defaultAvate.png";

// One chooser serves all editors. It starts as an empty function, which tests as false and makes
// slotSelectPicture open the file dialog.
KQ_Setting_WPotoEdit::FileChooser& fileChooser()
{
    static KQ_Setting_WPotoEdit::FileChooser chooser;
    return chooser;
}

} // namespace

KQ_Setting_WPotoEdit::KQ_Setting_WPotoEdit(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KQ_Setting_WPotoEdit"));
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(readTextFile(QStringLiteral(":qss/wphotoedit.qss")));
    // The widgets have to exist before the history is shown and the page buttons are set further
    // down.
    initUi();

    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
        m_myPresence = presence->getMyPresence();
    if (m_myPresence) {
        connect(m_myPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_Setting_WPotoEdit::slotPresMyInfoChanged);
        connect(m_myPresence.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Setting_WPotoEdit::slotUpdateMyInfoRst);
    }
    // The name is fixed once per editor, so another OK after a failed save writes to the same
    // path, while the next editor gets a name of its own.
    m_newFileName = QStringLiteral("%1.png").arg(QUuid::createUuid().toString());

    XS_ContactData own;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(own);
    // The account's own folder, beside its settings, so that deleting the account takes them
    // along; nobody signed in, or a refused account, gives no folder at all.
    m_userDir = getUserConfDir(getSignedInAccount());
    // Written before the folder is listed, so that a default avatar saved just now is already part
    // of the history.
    writeDefaultAvatar(own.uri);

    m_history = listHistoryAvatars();
    m_page = 0;
    m_chosenIndex = -1;
    showPage(m_history);
    computePageCount();
    slotCheckpageIndex();
    if (m_listWidget->count() > 0) {
        // setCurrentRow only moves the highlight and does not emit itemClicked, so the first
        // picture is loaded into the crop editor by a direct call.
        m_listWidget->setCurrentRow(0);
        slotChooseChange(m_listWidget->item(0));
    }
}

KQ_Setting_WPotoEdit::~KQ_Setting_WPotoEdit() = default;

// Editors that are already open use the new chooser too, because it is looked up at each
// selection. Passing an empty function brings the file dialog back.
void KQ_Setting_WPotoEdit::setFileChooser(const FileChooser& chooser)
{
    fileChooser() = chooser;
}

void KQ_Setting_WPotoEdit::initUi()
{
    setWindowTitle(tr("编辑头像"));
    m_titleWidget = new KQ_Common_QssWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("m_titleWidget"));
    m_btnMin = newButton(m_titleWidget, "m_btnMin");
    m_btnClose = newButton(m_titleWidget, "m_btnClose");
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 4, 0);
    buttons->setSpacing(4);
    buttons->addWidget(m_btnMin);
    buttons->addWidget(m_btnClose);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->addLayout(buttons);
    buttonColumn->addStretch(1);
    auto* titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setContentsMargins(20, 0, 0, 0);
    titleLayout->addWidget(newLabel(m_titleWidget, "m_titile", tr("更改头像")));
    titleLayout->addStretch(1);
    titleLayout->addLayout(buttonColumn);

    m_imgCut = new KQ_Setting_WImgEditor(this);
    m_imgCut->setObjectName(QStringLiteral("m_wImgCut"));

    auto* previewWidget = new KQ_Common_QssWidget(this);
    previewWidget->setObjectName(QStringLiteral("m_wImgCutPreview"));
    m_img64Preview = newLabel(previewWidget, "m_lbImg64Preview");
    // Both preview labels receive the same round pixmap and scale it to their own size.
    m_img64Preview->setScaledContents(true);
    m_img32Preview = newLabel(previewWidget, "m_lbImg32Preview");
    m_img32Preview->setScaledContents(true);
    m_btnSelectFile = newButton(previewWidget, "m_btnSelectFile", tr("选择图片"));
    // The language is read once, while the editor is built; without a settings model the button
    // keeps its normal padding.
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting()) {
        if (setting->getLanguage() == QLatin1String("es_ES"))
            m_btnSelectFile->setStyleSheet(QStringLiteral("padding-left:65px;"));
    }
    auto* pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 0, 0, 0);
    pictures->setSpacing(29);
    pictures->setAlignment(Qt::AlignBottom);
    pictures->addWidget(m_img64Preview, 0, Qt::AlignBottom);
    pictures->addWidget(m_img32Preview, 0, Qt::AlignBottom);
    pictures->addStretch(1);
    auto* sizes = new QHBoxLayout;
    sizes->setContentsMargins(13, 0, 0, 0);
    sizes->setSpacing(41);
    sizes->addWidget(newLabel(previewWidget, "m_lbImg64Size", tr("64×64")));
    sizes->addWidget(newLabel(previewWidget, "m_lbImg32Size", tr("32×32")));
    sizes->addStretch(1);
    auto* block = new QVBoxLayout;
    block->setContentsMargins(30, 20, 0, 41);
    block->setSpacing(0);
    block->addWidget(newLabel(previewWidget, "m_lbTitlePreview", tr("预览：")));
    block->addSpacing(33);
    block->addLayout(pictures);
    block->addSpacing(14);
    block->addLayout(sizes);
    auto* previewLayout = new QVBoxLayout(previewWidget);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    previewLayout->addLayout(block);
    previewLayout->addWidget(newLabel(previewWidget, "m_cutsplit"));
    previewLayout->addWidget(m_btnSelectFile);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_imgCut);
    middle->addWidget(previewWidget);

    auto* bottom = new KQ_Common_QssWidget(this);
    bottom->setObjectName(QStringLiteral("m_wBottomImgChoose"));
    m_listWidget = new QListWidget(bottom);
    m_listWidget->setObjectName(QStringLiteral("m_listWidget"));
    // The strip is not scrolled: the two page buttons replace its contents instead.
    m_listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setFlow(QListView::LeftToRight);
    // The items are 64 px wide, so a cell of 74 px leaves 10 px between neighbouring pictures.
    m_listWidget->setGridSize(QSize(74, 64));
    m_btnPageUp = newButton(bottom, "m_btnPageUp");
    m_btnPageDown = newButton(bottom, "m_btnPageDown");
    m_btnOK = newButton(bottom, "m_btnOK", tr("确认"));
    m_btnCancel = newButton(bottom, "m_btnCancel", tr("取消"));
    auto* pageButtons = new QVBoxLayout;
    pageButtons->setSpacing(10);
    pageButtons->addWidget(m_btnPageUp);
    pageButtons->addWidget(m_btnPageDown);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(12);
    strip->addWidget(m_listWidget);
    strip->addLayout(pageButtons);
    auto* okRow = new QHBoxLayout;
    okRow->setContentsMargins(0, 5, 0, 5);
    okRow->setSpacing(4);
    okRow->addStretch(1);
    okRow->addWidget(m_btnOK);
    okRow->addWidget(m_btnCancel);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(20, 20, 10, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addWidget(newLabel(bottom, "m_lbTitleImg", tr("历史头像")));
    bottomLayout->addSpacing(13);
    bottomLayout->addLayout(strip);
    bottomLayout->addSpacing(11);
    bottomLayout->addWidget(newLabel(bottom, "m_bottomsplit"));
    bottomLayout->addLayout(okRow);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addWidget(m_titleWidget);
    main->addLayout(middle);
    main->addWidget(bottom);

    connect(m_btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_imgCut, &KQ_Setting_WImgEditor::sigShowImg, this, &KQ_Setting_WPotoEdit::slotSetPreviewImg);
    // Only the user's clicks arrive this way. Code that sets the current row has to call
    // slotChooseChange itself.
    connect(m_listWidget, &QListWidget::itemClicked, this, &KQ_Setting_WPotoEdit::slotChooseChange);
    connect(m_btnPageUp, &QPushButton::clicked, this, &KQ_Setting_WPotoEdit::slotPageUp);
    connect(m_btnPageDown, &QPushButton::clicked, this, &KQ_Setting_WPotoEdit::slotPageDown);
    connect(m_btnSelectFile, &QPushButton::clicked, this, &KQ_Setting_WPotoEdit::slotSelectPicture);
    connect(m_btnOK, &QPushButton::clicked, this, &KQ_Setting_WPotoEdit::slotOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_Setting_WPotoEdit::slotCancel);
    // Needed for eventFilter to see the strip lose the focus.
    m_listWidget->installEventFilter(this);
}

// Picks the picture by the account's uri and does nothing without a folder or when the picture
// cannot be loaded.
void KQ_Setting_WPotoEdit::writeDefaultAvatar(const QString& uri)
{
    if (m_userDir.isEmpty())
        return;
    KQ_Common_Icon icon;
    const QPixmap picture(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(uri), 3));
    if (picture.isNull())
        return;
    // No separator is added here, in listHistoryAvatars or in slotOK, so m_userDir has to end with
    // one.
    const QString path = m_userDir + QLatin1String(kDefaultAvatarName);
    KQ_Platform_PrivateFiles::saveImage(picture.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage(), path, "PNG");
}

QString KQ_Setting_WPotoEdit::userDir() const
{
    return m_userDir;
}

QStringList KQ_Setting_WPotoEdit::history() const
{
    return m_history;
}

int KQ_Setting_WPotoEdit::page() const
{
    return m_page;
}

// 0 for a history of fewer than seven pictures, not only for an empty one.
int KQ_Setting_WPotoEdit::pageCount() const
{
    return m_pageCount;
}

// Counts over the whole history, not within the page; -1 means that OK saves the crop.
int KQ_Setting_WPotoEdit::chosenIndex() const
{
    return m_chosenIndex;
}

QString KQ_Setting_WPotoEdit::newFileName() const
{
    return m_newFileName;
}

// The square crop as it would be saved, not the round picture shown in the labels.
QPixmap KQ_Setting_WPotoEdit::preview() const
{
    return m_preview;
}

KQ_Setting_WImgEditor* KQ_Setting_WPotoEdit::editor() const
{
    return m_imgCut;
}

QListWidget* KQ_Setting_WPotoEdit::listWidget() const
{
    return m_listWidget;
}

// Returns full paths with the default avatar first and the others in the order the folder gives
// them: a.png, defaultAvate.png, b.png become defaultAvate.png, a.png, b.png. Crops saved by
// slotOK are in the same folder and so turn up in the next editor's history.
QStringList KQ_Setting_WPotoEdit::listHistoryAvatars()
{
    QStringList list;
    if (m_userDir.isEmpty())
        return list;
    const QStringList names = QDir(m_userDir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        if (name == QLatin1String(kDefaultAvatarName))
            list.prepend(m_userDir + name);
        else
            list.append(m_userDir + name);
    }
    return list;
}

void KQ_Setting_WPotoEdit::computePageCount()
{
    // Full pages plus one for a remainder, but a history that does not fill the first page counts
    // as 0: 5 pictures give 0, 7 give 1, 8 give 2 and 14 give 2.
    const int n = m_history.size();
    m_pageCount = n / kPerPage + (n > kPerPage && n % kPerPage != 0 ? 1 : 0);
}

// With a count of 2, page 0 enables only the down button and page 1 only the up button. A count of
// 0 means that everything fits on the one strip, so both are off.
void KQ_Setting_WPotoEdit::slotCheckpageIndex()
{
    if (m_pageCount == 0) {
        m_btnPageUp->setEnabled(false);
        m_btnPageDown->setEnabled(false);
        return;
    }
    m_btnPageDown->setEnabled(m_pageCount - m_page > 1);
    m_btnPageUp->setEnabled(m_page != 0);
}

// Turning the page leaves m_chosenIndex alone, so a picture chosen on another page stays chosen.
void KQ_Setting_WPotoEdit::slotPageUp()
{
    if (m_page > 0)
        --m_page;
    slotCheckpageIndex();
    showPage(m_history);
}

// The buttons are updated before the strip is refilled; on the last page the down button is
// disabled, so no further click gets here.
void KQ_Setting_WPotoEdit::slotPageDown()
{
    if (m_page < m_pageCount)
        ++m_page;
    slotCheckpageIndex();
    showPage(m_history);
}

// Shows the part of the list that belongs to m_page, so callers set the page first. The old items
// are removed with their widgets.
void KQ_Setting_WPotoEdit::showPage(QStringList list)
{
    m_listWidget->clear();
    if (list.isEmpty())
        return;
    // With 9 pictures, page 1 starts at index 7 and shows min(9 - 7, 7) = 2 of them. A page past
    // the end gives a count of zero or less and stays empty.
    const int first = kPerPage * m_page;
    const int count = qMin(list.size() - first, kPerPage);
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(64, 64));
        auto* widget = new KQ_Setting_WImgListItem(i, list.at(first + i));
        // The test is on the history index, not the row: only the very first entry, where
        // listHistoryAvatars puts the default avatar, loses its delete function.
        if (first + i == 0)
            widget->setDeleteDisabled(true);
        connect(widget, &KQ_Setting_WImgListItem::sigDeleteItem, this, &KQ_Setting_WPotoEdit::slotDeleteItem);
        m_listWidget->addItem(item);
        // The item has to be in the list before a widget can be set on it; the list then owns the
        // widget.
        m_listWidget->setItemWidget(item, widget);
    }
}

void KQ_Setting_WPotoEdit::slotChooseChange(QListWidgetItem* item)
{
    if (!item)
        return;
    // Raised before the picture is loaded, so that the preview it leads to does not reset the
    // index set below.
    m_fromHistory = true;
    // Row 2 on page 1 is history entry 2 + 7 * 1 = 9.
    m_chosenIndex = m_listWidget->row(item) + kPerPage * m_page;
    m_imgCut->loadImage(QPixmap(m_history.value(m_chosenIndex)));
}

void KQ_Setting_WPotoEdit::slotSelectPicture()
{
    // The folder of the last picture, else the home folder: never the program's own folder.
    const QString start = KQ_Common_FileDialog::startFolder();
    const QString caption = tr("选择图片");
    const QString filter = QStringLiteral("Images (*.png *.jpg)");
    const QString path = fileChooser() ? fileChooser()(this, caption, start, filter)
                                       : KQ_Common_FileDialog::openFileName(caption, start, filter, this);
    // An empty path means that the user cancelled; the current picture and choice stay as they
    // are.
    if (path.isEmpty())
        return;
    KQ_Common_FileDialog::remember(path);
    const QPixmap picture(path);
    // The limits are inclusive: 128 x 64 is accepted, 127 x 500 is not. A file that cannot be read
    // gives a null pixmap of width 0 and so ends in the same tip.
    if (picture.width() >= 128 && picture.height() >= 64) {
        m_imgCut->loadImage(picture);
        return;
    }
    showTip(tr("请选择大于128x64的图片！"));
}

// exec returns only when the user has closed the tip, so the callers continue after that and the
// dialog can be deleted here.
void KQ_Setting_WPotoEdit::showTip(const QString& text)
{
    auto* tips = new KQ_Common_TipsDialog(borderWidth(), text);
    tips->exec();
    delete tips;
}

void KQ_Setting_WPotoEdit::slotSetPreviewImg(QPixmap square)
{
    // A preview that does not follow a history choice comes from a new file or from work on the
    // crop, so OK must save it instead of publishing the old file.
    if (!m_fromHistory)
        m_chosenIndex = -1;
    // The flag covers a single preview; the next one, unless another history picture is chosen
    // first, drops the index.
    m_fromHistory = false;
    // The square picture is kept for saving, and the rounding is only for display.
    m_preview = square;
    const QPixmap round = makeRoundPixmap(square);
    m_img64Preview->setPixmap(round);
    m_img32Preview->setPixmap(round);
}

void KQ_Setting_WPotoEdit::slotOK()
{
    // A history picture is already a file in the user's folder, so its path is published without
    // writing another copy.
    if (m_chosenIndex >= 0 && m_chosenIndex < m_history.size()) {
        m_chosenPath = m_history.at(m_chosenIndex);
        m_chosenIndex = -1;
        publishAndStore();
        return;
    }
    // Only a file that was written is published: a missing folder, an empty crop or a failed
    // write keeps the editor open with a tip.
    if (m_userDir.isEmpty()) {
        showTip(tr("无法保存头像：没有该账号的文件夹！"));
        return;
    }
    if (m_preview.isNull()) {
        showTip(tr("请先选择图片！"));
        return;
    }
    const QString path = m_userDir + m_newFileName;
    if (!KQ_Platform_PrivateFiles::saveImage(m_preview.toImage(), path, "png")) {
        qDebug() << "save failed!";
        showTip(tr("头像保存失败！"));
        return;
    }
    // Set only after a successful write, because publishAndStore and slotUpdateMyInfoRst both take
    // the path from here.
    m_chosenPath = path;
    publishAndStore();
}

// Expects m_chosenPath to be set. The path is stored locally at once, without waiting for the
// server's answer, and also when there is no presence object.
void KQ_Setting_WPotoEdit::publishAndStore()
{
    if (m_myPresence)
        m_myPresence->uploadMyInfo(EN_PRES_FIELD_AVATAR, m_chosenPath);
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetMyAvatarPath(m_chosenPath);
    close();
}

// Nothing is published or stored, but pictures deleted from the strip are already gone from the
// disk.
void KQ_Setting_WPotoEdit::slotCancel()
{
    close();
}

void KQ_Setting_WPotoEdit::slotMouseNoMove()
{
}

void KQ_Setting_WPotoEdit::slotPresMyInfoChanged(XS_PresMyData)
{
}

// A result of 0 stores the published path once more; other results leave the setting as it is.
void KQ_Setting_WPotoEdit::slotUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result)
{
    // Every editor hears every avatar answer: one that published nothing stores nothing (it would
    // store an empty path over the avatar).
    if (field != EN_PRES_FIELD_AVATAR || result != 0 || m_chosenPath.isEmpty())
        return;
    qDebug() << "avatar published";
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetMyAvatarPath(m_chosenPath);
}

void KQ_Setting_WPotoEdit::slotDeleteItem(int row)
{
    // The row counts within the shown page: row 1 on page 1 is history entry 8.
    const int index = kPerPage * m_page + row;
    if (index < 0 || index >= m_history.size())
        return;
    QFile::remove(m_history.at(index));
    // The entry has to leave the list before the strip is refilled, so that the following pictures
    // move up.
    m_history.removeAt(index);
    showPage(m_history);
    const int count = m_listWidget->count();
    if (count == 0)
        return;
    // The choice stays on the same row, now held by the picture that moved up. If the last row was
    // deleted and nothing followed, it goes one back: deleting row 6 of 7 leaves 6 items and
    // selects row 5.
    const int next = row == count ? row - 1 : qMin(row, count - 1);
    m_listWidget->setCurrentRow(next);
    slotChooseChange(m_listWidget->item(next));
}

bool KQ_Setting_WPotoEdit::event(QEvent* event)
{
    const bool done = KQ_Common_QssWidget::event(event);
    // The translucent 20 px margin around the panel would show black without a compositor.
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        maskShadowMargin(this);
    return done;
}

void KQ_Setting_WPotoEdit::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // The screen position measures the movement, while the position within the window tells
        // later where the drag began.
        m_dragLast = event->globalPosition().toPoint();
        m_dragPress = event->position().toPoint();
    }
}

void KQ_Setting_WPotoEdit::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // The left button has to be the only one held, and a null m_dragLast means that no drag is
    // under way.
    if (event->buttons() != Qt::LeftButton || m_dragLast.isNull())
        return;
    const QPoint now = event->globalPosition().toPoint();
    const QPoint delta = now - m_dragLast;
    const QPoint target = offsetWidgetPos(this, delta.x(), delta.y());
    // Moved along with each event, so the next step counts only the new distance: from (500, 300)
    // to (506, 297) the step is (6, -3).
    m_dragLast = now;
    if (m_titleWidget->rect().contains(m_dragPress))
        move(target);
}

void KQ_Setting_WPotoEdit::mouseReleaseEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mouseReleaseEvent(event);
    // Ends the drag; mouseMoveEvent ignores movement until the next press.
    m_dragLast = QPoint();
}

bool KQ_Setting_WPotoEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Only the highlight goes when the focus leaves the strip. m_chosenIndex stays, so OK can
    // still publish the picture chosen there.
    if (watched == m_listWidget && event->type() == QEvent::FocusOut && !m_listWidget->selectedItems().isEmpty())
        m_listWidget->clearSelection();
    return KQ_Common_QssWidget::eventFilter(watched, event);
}
