/*
 * Turns key clicks, holds and typed keys into edits of one number field and reports them to the
 * outside. Most keys carry their command in a "value" property and share slotButtonValue, which
 * edits the field and then emits sigDialButtonClicked with the new text. The 0 and backspace keys
 * work on press and release with a timer each, because holding them means something else than a
 * click; their edits are told by sigEditChange only. Calling and closing are left to the receivers
 * of the signals.
 */
#include "kq_mainframe_wdialwidget.h"

#include "kq_common_functions.h"
#include "kq_mainframe_dialnumbervalidator.h"
#include "kq_model_uisetting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Mainframe_WDialWidget::KQ_Mainframe_WDialWidget(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_Mainframe_WDialWidget"));
    m_repeatTimer = new QTimer(this);
    // Single shot, because the first wait and the later ones use different intervals; slotTimeOut
    // starts it again for each repeat.
    m_repeatTimer->setSingleShot(true);
    m_repeatTimer->setTimerType(Qt::PreciseTimer);
    m_longPressTimer.setSingleShot(true);
    m_longPressTimer.setTimerType(Qt::PreciseTimer);
    initUi();
    initConnections();
    applyQssFile(QStringLiteral(":/qss/kq_mainframe_wdialwidget.qss"), this);
}

KQ_Mainframe_WDialWidget::~KQ_Mainframe_WDialWidget() = default;

QPushButton* KQ_Mainframe_WDialWidget::makeKey(const QString& objectName, int value, const QString& text)
{
    auto* key = new QPushButton(text, this);
    key->setObjectName(objectName);
    // slotButtonValue reads this property to learn which key was clicked.
    key->setProperty("value", value);
    // Clicking a key must not take the focus, and with it the cursor, from the number field.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

void KQ_Mainframe_WDialWidget::initUi()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    m_mainLayout->setSpacing(0);

    for (int i = 0; i < 10; ++i)
        m_digitKeys[i] = makeKey(QStringLiteral("ButtonData%1").arg(i), i, QString::number(i));
    m_asteriskButton = makeKey(QStringLiteral("m_asteriskButton"), EN_DIAL_ASTERISK, QStringLiteral("*"));
    m_poundButton = makeKey(QStringLiteral("m_poundButton"), EN_DIAL_POUND, QStringLiteral("#"));
    m_exitButton = makeKey(QStringLiteral("m_exitButton"), EN_DIAL_CLOSE, QString());
    m_callButton = makeKey(QStringLiteral("m_callButton"), EN_DIAL_CALL, tr("呼叫"));
    const QString language = KQ_Model_UISetting::getInstance()->getLanguage();
    if (language == QLatin1String("es_ES") || language == QLatin1String("ru_RU"))
        m_callButton->setStyleSheet(QStringLiteral("padding-left: 10px;"));

    m_numEdit = new QLineEdit(this);
    m_numEdit->setObjectName(QStringLiteral("m_NumEdit"));
    m_numEdit->setMaxLength(128);
    m_numEdit->setValidator(new KQ_Mainframe_DialNumberValidator(m_numEdit));
    // Keeps 33 px free at the right, so that the number does not run under the backspace button
    // lying inside the field.
    m_numEdit->setTextMargins(0, 0, 33, 0);
    // Focus given to the window goes on to the number field, so typing works at once.
    setFocusProxy(m_numEdit);

    m_backspaceButton = new QPushButton(m_numEdit);
    m_backspaceButton->setObjectName(QStringLiteral("m_backspaceButton"));
    m_backspaceButton->setProperty("value", int(EN_DIAL_BACKSPACE));
    m_backspaceButton->setFlat(true);
    // As a child of the line edit the button would otherwise inherit its text cursor.
    m_backspaceButton->setCursor(Qt::ArrowCursor);
    m_backspaceButton->setFocusPolicy(Qt::NoFocus);
    m_fieldLayout = new QHBoxLayout(m_numEdit);
    m_fieldLayout->setContentsMargins(0, 0, 0, 0);
    m_fieldLayout->setSpacing(0);
    m_fieldLayout->addStretch(1);
    m_fieldLayout->addWidget(m_backspaceButton, 0);

    m_closeRow = new QHBoxLayout;
    // The wide left margin pushes the exit button towards the right edge.
    m_closeRow->setContentsMargins(220, 4, 4, 0);
    m_closeRow->setSpacing(0);
    m_closeRow->addWidget(m_exitButton);

    m_numberRow = new QHBoxLayout;
    m_numberRow->setContentsMargins(0, 0, 0, 0);
    m_numberRow->setSpacing(0);
    m_numberRow->addSpacing(20);
    m_numberRow->addWidget(m_numEdit);
    m_numberRow->addSpacing(20);

    m_keypadGrid = new QGridLayout;
    m_keypadGrid->setSpacing(4);
    m_keypadGrid->setContentsMargins(0, 0, 0, 0);
    // Three keys to a row: key 5 goes to row 4 / 3 = 1, column 4 % 3 = 1, both counted from 0. Key
    // 0 does not fit the formula and is placed in the last row by hand.
    for (int i = 1; i <= 9; ++i)
        m_keypadGrid->addWidget(m_digitKeys[i], (i - 1) / 3, (i - 1) % 3);
    m_keypadGrid->addWidget(m_asteriskButton, 3, 0);
    m_keypadGrid->addWidget(m_digitKeys[0], 3, 1);
    m_keypadGrid->addWidget(m_poundButton, 3, 2);

    m_keypadRow = new QHBoxLayout;
    m_keypadRow->addSpacing(20);
    m_keypadRow->addLayout(m_keypadGrid);
    m_keypadRow->addSpacing(20);

    m_callRow = new QHBoxLayout;
    m_callRow->addSpacing(20);
    m_callRow->addWidget(m_callButton);
    m_callRow->addSpacing(20);

    m_mainLayout->addLayout(m_closeRow);
    m_mainLayout->addLayout(m_numberRow);
    m_mainLayout->addSpacing(9);
    m_mainLayout->addLayout(m_keypadRow);
    m_mainLayout->addSpacing(9);
    m_mainLayout->addLayout(m_callRow);
    m_mainLayout->addSpacing(14);
}

void KQ_Mainframe_WDialWidget::initConnections()
{
    // Starts at 1: the 0 key has its own press and release slots below, and connecting its click
    // here too would enter a second character.
    for (int i = 1; i <= 9; ++i)
        connect(m_digitKeys[i], SIGNAL(clicked()), this, SLOT(slotButtonValue()));
    connect(m_asteriskButton, SIGNAL(clicked()), this, SLOT(slotButtonValue()));
    connect(m_poundButton, SIGNAL(clicked()), this, SLOT(slotButtonValue()));
    connect(m_exitButton, SIGNAL(clicked()), this, SLOT(slotButtonValue()));
    connect(m_callButton, SIGNAL(clicked()), this, SLOT(slotButtonValue()));
    connect(m_backspaceButton, SIGNAL(pressed()), this, SLOT(slotPressed()));
    connect(m_backspaceButton, SIGNAL(released()), this, SLOT(slotReleased()));
    connect(m_digitKeys[0], SIGNAL(pressed()), this, SLOT(slotPressed0()));
    connect(m_digitKeys[0], SIGNAL(released()), this, SLOT(slotReleased0()));
    connect(m_repeatTimer, SIGNAL(timeout()), this, SLOT(slotTimeOut()));
    connect(&m_longPressTimer, SIGNAL(timeout()), this, SLOT(slotTimeOutShowAdd()));
    // textEdited does not follow setText() or clear(), so numbers set by the program are not
    // reported as edits.
    connect(m_numEdit, SIGNAL(textEdited(QString)), this, SIGNAL(sigEditChange(QString)));
}

// Inserted as typed text, so the validator and the length limit apply and textEdited follows.
void KQ_Mainframe_WDialWidget::insertText(const QString& text)
{
    m_numEdit->insert(text);
}

void KQ_Mainframe_WDialWidget::deleteBeforeCursor()
{
    m_numEdit->backspace();
}

// Applies a command to the field. Commands without an edit, such as call and close, only return
// the focus to it.
void KQ_Mainframe_WDialWidget::slotDialButtonClicked(int command)
{
    // The command itself is printed as the digit, so the values EN_DIAL_0 to EN_DIAL_9 have to be
    // 0 to 9.
    if (command >= EN_DIAL_0 && command <= EN_DIAL_9)
        insertText(QString::number(command));
    else if (command == EN_DIAL_BACKSPACE)
        deleteBeforeCursor();
    else if (command == EN_DIAL_ASTERISK)
        insertText(QStringLiteral("*"));
    else if (command == EN_DIAL_POUND)
        insertText(QStringLiteral("#"));
    m_numEdit->setFocus(Qt::OtherFocusReason);
}

void KQ_Mainframe_WDialWidget::slotButtonValue()
{
    // Null when the slot is called directly instead of by a signal; then there is no key to read.
    QObject* key = sender();
    if (!key)
        return;
    const int value = key->property("value").toInt();
    // The edit comes before the signal, so receivers get the finished number: with "12" in the
    // field and the cursor at its end, key 3 sends 3 and "123".
    slotDialButtonClicked(value);
    emit sigDialButtonClicked(value, m_numEdit->text());
}

void KQ_Mainframe_WDialWidget::slotClearNum()
{
    m_numEdit->clear();
}

// Replaces the number from outside without sending sigEditChange, so a receiver that sets the text
// in answer to an edit does not start a loop.
void KQ_Mainframe_WDialWidget::slotSearchChange(QString& text)
{
    m_numEdit->clear();
    m_numEdit->setText(text);
}

void KQ_Mainframe_WDialWidget::slotPressed()
{
    // The first character goes at once on the press; the timer then waits FirstRepeatMs before
    // repeating.
    deleteBeforeCursor();
    m_repeatTimer->start(FirstRepeatMs);
}

void KQ_Mainframe_WDialWidget::slotReleased()
{
    m_repeatTimer->stop();
}

void KQ_Mainframe_WDialWidget::slotTimeOut()
{
    deleteBeforeCursor();
    // Goes on deleting every NextRepeatMs until slotReleased stops the timer.
    m_repeatTimer->start(NextRepeatMs);
}

void KQ_Mainframe_WDialWidget::slotPressed0()
{
    m_longPressTimer.stop();
    m_longPressTimer.start(LongPressMs);
}

void KQ_Mainframe_WDialWidget::slotReleased0()
{
    // A timer still running means a short press, which enters "0". After a long press it has
    // already fired and slotTimeOutShowAdd has entered "+", so each press gives one character.
    if (m_longPressTimer.isActive()) {
        insertText(QStringLiteral("0"));
        m_numEdit->setFocus(Qt::OtherFocusReason);
    }
    m_longPressTimer.stop();
}

void KQ_Mainframe_WDialWidget::slotTimeOutShowAdd()
{
    m_longPressTimer.stop();
    insertText(QStringLiteral("+"));
    m_numEdit->setFocus(Qt::OtherFocusReason);
}

void KQ_Mainframe_WDialWidget::slotCalling(ZELQ_BOOL calling)
{
    // The call button is disabled while a call is being made, so a second one cannot be started
    // from it.
    m_callButton->setEnabled(!calling);
}

void KQ_Mainframe_WDialWidget::keyPressEvent(QKeyEvent* event)
{
    // Qt::Key_Enter is the Enter key of the numeric keypad; the main Return key is Qt::Key_Return
    // and goes to the base class. Enter reports the same command as the call button and also hides
    // the window.
    if (event->key() == Qt::Key_Enter) {
        emit sigDialButtonClicked(EN_DIAL_CALL, m_numEdit->text());
        hide();
        return;
    }
    KQ_Common_QssWindow::keyPressEvent(event);
}
