/*
 * Builds a line edit with a clear button inside it and a search button beside or inside it, then
 * connects them according to the mode bits. The widgets are created first because the connections
 * need them as senders. Enter sets a short-lived flag that slotClear checks and a timer takes
 * back. An event filter on the field recomputes its minimum width when it is shown or when its
 * font or style changes.
 */
#include "kq_etpcontact_wsearchbar.h"

#include "kq_common_lineedit.h"
#include "kq_common_namevalidator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

constexpr int kMaxKeywordLength = 128;
// The clear button is clicked by the same Enter that searched: ignored this long.
constexpr int kReturnGuardMs = 100;
constexpr int kIconButtonSize = 26;

} // namespace

KQ_EtpContact_WSearchBar::KQ_EtpContact_WSearchBar(int mode, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_mode(mode)
    , m_returnPressed(false)
    , m_layout(nullptr)
    , m_editLayout(nullptr)
    , m_searchEdit(nullptr)
    , m_searchButton(nullptr)
    , m_deleteButton(nullptr)
{
    initUi();
    connect(m_searchEdit, &QLineEdit::textChanged, this, &KQ_EtpContact_WSearchBar::slotSearchTextChanged);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &KQ_EtpContact_WSearchBar::slotReturnPressed);
    connect(m_deleteButton, &QPushButton::clicked, this, &KQ_EtpContact_WSearchBar::slotClear);
    // Bit 0x1 wins over 0x2: with mode 3 the button is connected and typing is not. Enter and the
    // clear button send the keyword in every mode.
    if (m_mode & 0x1)
        connect(m_searchButton, &QPushButton::clicked, this, &KQ_EtpContact_WSearchBar::slotSearchButtonClicked);
    else if (m_mode & 0x2)
        connect(m_searchEdit, &QLineEdit::textChanged, this, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
}

KQ_EtpContact_WSearchBar::~KQ_EtpContact_WSearchBar() = default;

void KQ_EtpContact_WSearchBar::initUi()
{
    const bool buttonForm = (m_mode & 0x1) != 0;
    setObjectName(buttonForm ? QStringLiteral("KQ_EtpContact_WSearchBarSearch") : QStringLiteral("KQ_EtpContact_WSearchBar"));

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_searchEdit = new KQ_COMMON_LineEdit(this);
    m_searchEdit->setMaxLength(kMaxKeywordLength);
    // A name or number copied from a phone or a web page often carries invisible direction marks:
    // searched with them, it would find nothing.
    m_searchEdit->setValidator(new KQ_Common_NameValidator(m_searchEdit));
    m_searchEdit->setPlaceholderText(tr("输入姓名、号码等关键字进行搜索"));
    m_editLayout = new QHBoxLayout(m_searchEdit);
    m_editLayout->setSpacing(0);
    m_editLayout->setContentsMargins(0, 0, 0, 0);

    m_deleteButton = new QPushButton(m_searchEdit);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setToolTip(tr("清除"));
    // Without its own cursor the button would inherit the text cursor of the line edit around it.
    m_deleteButton->setCursor(Qt::ArrowCursor);
    m_deleteButton->hide();
    m_editLayout->addStretch();
    m_editLayout->addWidget(m_deleteButton);

    if (buttonForm) {
        m_searchEdit->setObjectName(QStringLiteral("searchEditSearch"));
        m_searchEdit->setTextMargins(0, 2, 30, 2);
        m_searchButton = new QPushButton(this);
        m_searchButton->setObjectName(QStringLiteral("searchButton"));
        m_searchButton->setText(QStringLiteral("  ") + tr("搜索"));
        m_searchButton->setCursor(Qt::PointingHandCursor);
        m_layout->addWidget(m_searchEdit);
        m_layout->addSpacing(1);
        m_layout->addWidget(m_searchButton);
    } else {
        m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
        // The icon button covers x 0 to 25, so the left margin of 27 starts the text just beyond
        // it; the 30 on the right keeps the text from running under the clear button.
        m_searchEdit->setTextMargins(27, 2, 30, 2);
        m_searchButton = new QPushButton(m_searchEdit);
        m_searchButton->setObjectName(QStringLiteral("searchIconButton"));
        // A disabled button emits no clicks, so here it is only a picture.
        m_searchButton->setEnabled(false);
        m_searchButton->setGeometry(0, 2, kIconButtonSize, kIconButtonSize);
        // A click on the clear button leaves the keyboard focus in the field, so typing can go on.
        m_deleteButton->setFocusPolicy(Qt::NoFocus);
        m_layout->addWidget(m_searchEdit);
    }
    // Giving focus to the bar puts the caret into the field.
    setFocusProxy(m_searchEdit);
    m_searchEdit->installEventFilter(this);
}

bool KQ_EtpContact_WSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    // Styling can change the font after construction, so the width is measured on these events and
    // not once in initUi.
    if (watched == m_searchEdit
        && (event->type() == QEvent::Show || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitPlaceholder();
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_EtpContact_WSearchBar::fitPlaceholder()
{
    // What the frame, the style's padding and the text margins take of the field's width.
    QStyleOptionFrame option;
    option.initFrom(m_searchEdit);
    option.lineWidth = m_searchEdit->hasFrame() ? m_searchEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_searchEdit) : 0;
    // The 1000 px is only a probe width: what counts is the difference between it and the room
    // left for text. If the style takes 4 px and the margins 27 + 30, room is 939 wide and around
    // is 1000 - 939 + 4 = 65; a placeholder of 200 px then needs 200 + 65 + 1 = 266.
    option.rect = QRect(0, 0, 1000, m_searchEdit->height());
    const QRect room = m_searchEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_searchEdit).marginsRemoved(m_searchEdit->textMargins());
    const int around = option.rect.width() - room.width() + 4;   // QLineEdit keeps 2 px on each side
    const int needed = m_searchEdit->fontMetrics().horizontalAdvance(m_searchEdit->placeholderText()) + around + 1;
    if (m_searchEdit->minimumWidth() != needed)
        m_searchEdit->setMinimumWidth(needed);
}

void KQ_EtpContact_WSearchBar::slotSearchButtonClicked()
{
    emit sigSearchTextChanged(m_searchEdit->text());
}

void KQ_EtpContact_WSearchBar::slotReturnPressed()
{
    // Set before the search is sent, so a clear caused while the receivers run is already ignored.
    m_returnPressed = true;
    slotSearchButtonClicked();
    QTimer::singleShot(kReturnGuardMs, this, &KQ_EtpContact_WSearchBar::slotResetReturnPressed);
}

void KQ_EtpContact_WSearchBar::slotResetReturnPressed()
{
    m_returnPressed = false;
}

void KQ_EtpContact_WSearchBar::slotClear()
{
    if (m_returnPressed)
        return;
    m_searchEdit->clear();
    // While typing search is off, textChanged does not reach the search signal, so the empty
    // keyword has to be sent here.
    emit sigSearchTextChanged(QString());
}

void KQ_EtpContact_WSearchBar::slotDeleteButtonClicked()
{
    emit sigSearchTextChanged(QString());
}

void KQ_EtpContact_WSearchBar::slotSearchTextChanged(QString text)
{
    m_deleteButton->setVisible(!text.isEmpty());
}

void KQ_EtpContact_WSearchBar::slotStructBtnClicked()
{
    // Whether the bar is on screen yet does not matter: the button's own state decides.
    if (!m_searchButton->isHidden()) {
        m_searchButton->setEnabled(false);
        m_searchButton->hide();
        // The kept handle lets the next call undo just this link; the other textChanged
        // connection, which shows and hides the clear button, stays.
        m_typingSearch = connect(m_searchEdit, &QLineEdit::textChanged, this, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
    } else {
        m_searchButton->setEnabled(true);
        m_searchButton->show();
        disconnect(m_typingSearch);
    }
}
