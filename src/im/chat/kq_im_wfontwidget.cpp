/*
 * Holds the editor's text font and colour and keeps the controls, the stored setting and the
 * listeners in line with them. The combo boxes and the three style buttons change m_font and end
 * in storeFont, which stores and then emits. Colour takes its own path, from the dialog to
 * slotColorSelected. In the other direction slotFontWidgetIsOpen copies the held values to the
 * controls; building the panel leaves the style buttons unchecked until that slot runs.
 */
#include "kq_im_wfontwidget.h"

#include "kq_common_functions.h"
#include "kq_im_fontcombobox.h"
#include "kq_im_modalseam.h"
#include "kq_model_uisetting.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

namespace {

// Each button carries a number under this property name, so one slot can serve all four and switch
// on it.
const char kFontActionId[] = "actionId";

QSharedPointer<KQ_Model_UISetting> setting()
{
    return KQ_Model_UISetting::getInstance();
}

} // namespace

KQ_IM_WFontWidget::KQ_IM_WFontWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    initUi();
}

KQ_IM_WFontWidget::~KQ_IM_WFontWidget() = default;

void KQ_IM_WFontWidget::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WFontWidget"));
    m_fontComboBox = new KQ_IM_FontComboBox(this);
    m_fontComboBox->setObjectName(QStringLiteral("m_fontComboBox"));
    m_fontComboBox->fillFamilies();
    m_fontSizeComboBox = new KQ_IM_FontComboBox(this);
    m_fontSizeComboBox->setObjectName(QStringLiteral("m_fontSizeComboBox"));
    m_fontSizeComboBox->fillSizes(9, 22);
    m_fontSizeComboBox->setCurrentIndex(3);
    for (KQ_IM_FontComboBox* list : {m_fontComboBox, m_fontSizeComboBox})
        list->setMaxVisibleItems(6);

    m_colorDialog = new QColorDialog(this);
    m_colorDialog->hide();
    const auto button = [this](const char* name, int actionId, bool checkable) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty(kFontActionId, actionId);
        b->setCheckable(checkable);
        // Without focus of their own, the buttons leave the keyboard focus where it was when they
        // are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_B = button("m_B", 621, true);
    m_I = button("m_I", 622, true);
    m_U = button("m_U", 623, true);
    m_colorButton = button("m_colorButton", 620, false);

    // Without a settings object the font stays the default QFont and the colour stays invalid, a
    // case showButtonColor allows for.
    if (const QSharedPointer<KQ_Model_UISetting> s = setting()) {
        m_color = s->getImTextColor();
        m_font = s->getImInputFont();
    }
    m_family = m_font.family();
    m_size = QString::number(m_font.pointSize());
    m_fontComboBox->setCurrentText(m_family);
    m_fontSizeComboBox->setCurrentText(m_size);
    showButtonColor();

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(5, 4, 0, 4);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_fontComboBox);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_fontSizeComboBox);
    m_layout->addSpacing(10);
    m_layout->addWidget(m_colorButton);
    m_layout->addSpacing(5);
    m_layout->addWidget(m_B);
    m_layout->addSpacing(5);
    m_layout->addWidget(m_I);
    m_layout->addSpacing(5);
    m_layout->addWidget(m_U);
    m_layout->addStretch();

    initConnections();
    m_B->setToolTip(tr("加粗"));
    m_I->setToolTip(tr("倾斜"));
    m_U->setToolTip(tr("下划线"));
    m_colorButton->setToolTip(tr("系统颜色"));
    applyQssFile(QStringLiteral(":/qss/kq_im_wfontwidget.qss"), this);
}

// textActivated and clicked report the user's actions only. setCurrentText and setChecked do not
// emit them, so showing the held values in the controls does not store or announce them again.
void KQ_IM_WFontWidget::initConnections()
{
    connect(m_fontComboBox, &QComboBox::textActivated, this, &KQ_IM_WFontWidget::slotCurrentIndexChanged);
    connect(m_fontSizeComboBox, &QComboBox::textActivated, this, &KQ_IM_WFontWidget::slotCurrentIndexChanged);
    connect(m_colorDialog, &QColorDialog::colorSelected, this, &KQ_IM_WFontWidget::slotColorSelected);
    for (QPushButton* b : {m_colorButton, m_B, m_I, m_U})
        connect(b, &QPushButton::clicked, this, &KQ_IM_WFontWidget::slotFontWidget);
}

// An invalid colour gives an empty style sheet, which removes the button's own rule; a valid one
// is written as its hex name, pure red as "#ff0000".
void KQ_IM_WFontWidget::showButtonColor()
{
    QPalette palette = m_colorButton->palette();
    palette.setColor(QPalette::Button, m_color);
    m_colorButton->setPalette(palette);
    m_colorButton->setAutoFillBackground(true);
    // The style sheet draws the button: the colour goes there too.
    m_colorButton->setStyleSheet(m_color.isValid()
                                     ? QStringLiteral("QPushButton#m_colorButton { background: %1; }").arg(m_color.name())
                                     : QString());
}

void KQ_IM_WFontWidget::slotFontWidgetIsOpen()
{
    m_fontComboBox->setCurrentText(m_family);
    m_fontSizeComboBox->setCurrentText(m_size);
    m_colorDialog->setCurrentColor(m_color);
    showButtonColor();
    // Bold here means heavier than Normal, so a demi-bold font checks the button too;
    // slotFontWidget draws the line at the same place.
    m_B->setChecked(m_font.weight() > QFont::Normal);
    m_I->setChecked(m_font.style() != QFont::StyleNormal);
    m_U->setChecked(m_font.underline());
}

// The signal goes out even when there is no settings object, so the editor still follows the
// choice although nothing is stored.
void KQ_IM_WFontWidget::storeFont()
{
    if (const QSharedPointer<KQ_Model_UISetting> s = setting())
        s->setImInputFont(m_font);
    emit sigSetImTextFont(m_font);
}

// Works only as the slot of a signal, since the button is found through sender(); a direct call
// changes nothing.
void KQ_IM_WFontWidget::slotFontWidget()
{
    QObject* button = sender();
    if (!button)
        return;
    switch (button->property(kFontActionId).toInt()) {
    case 620:
        // A chosen colour arrives through colorSelected.
        KQ_IM_ModalSeam::runDialog(m_colorDialog);
        return;
    case 621:
        // The toggle starts from m_font, not from the button's check mark. The two agree as long
        // as slotFontWidgetIsOpen has set the mark from the font before the first click.
        m_font.setWeight(m_font.weight() <= QFont::Normal ? QFont::Bold : QFont::Normal);
        break;
    case 622:
        // Any slanted style, oblique included, goes back to normal; only a normal one becomes
        // italic.
        m_font.setStyle(m_font.style() != QFont::StyleNormal ? QFont::StyleNormal : QFont::StyleItalic);
        break;
    case 623:
        m_font.setUnderline(!m_font.underline());
        break;
    default:
        return;
    }
    storeFont();
}

// Serves both lists, and the text passed in does not tell which one changed, so both are read
// again. The size entries must be plain numbers, as toInt gives 0 for other text.
void KQ_IM_WFontWidget::slotCurrentIndexChanged(QString)
{
    m_size = m_fontSizeComboBox->currentText();
    m_family = m_fontComboBox->currentText();
    m_font.setFamily(m_family);
    m_font.setPointSize(m_size.toInt());
    storeFont();
}

void KQ_IM_WFontWidget::slotColorSelected(QColor color)
{
    if (const QSharedPointer<KQ_Model_UISetting> s = setting())
        s->setImTextColor(color);
    // Listeners should take the colour from the argument: m_color still holds the previous one
    // while the signal is being delivered.
    emit sigSetImTextColor(color);
    m_color = color;
    showButtonColor();
}
