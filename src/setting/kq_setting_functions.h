#pragma once

#include <QPixmap>
#include <QSharedPointer>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class KQ_Model_UISetting;

// Helpers the settings windows share.

// The settings model when one exists (null otherwise; getInstance would make one).
QSharedPointer<KQ_Model_UISetting> existingUISetting();
// The settings model's border width (of the tips dialogs); 20 without it.
int borderWidth();

// A version text without its build part: at the first "-" (index i) the first i - 3 characters
// remain (all of them when i < 3), then every "V" goes: "V1.7.13.33-01010000" reads "1.7.13".
QString cutVersionText(QString version);

// The version the about windows show: "1.7.13" in the RCS edition, "V1.1.1.6-01010100" otherwise.
QString shownClientVersion();

// The about logo of the customisation file, or the built-in picture when it is not set or does
// not load; a null pixmap without a settings model.
QPixmap aboutLogoPixmap();

// The copyright line of the about windows with the "服务条款" link to the terms address.
QString copyrightLabelText();

// The terms link of an about dialog: the system browser opens it; when it cannot, the local terms
// window opens instead and the dialog closes (rejected).
void openCopyrightLink(const QString& url, QDialog* dialog);

// ---- Parts of the settings dialogs

// A child button or label with its object name (and text).
QPushButton* newButton(QWidget* parent, const char* objectName, const QString& text = QString());
QLabel* newLabel(QWidget* parent, const char* objectName, const QString& text = QString());
// The dialogs' top row: a stretch, then the close button (margins 0, 4, 4, 0).
QHBoxLayout* closeButtonRow(QPushButton* closeButton);
// The about dialogs' "m_logoLabel" and their word-wrapped, centred "m_copyrightLabel".
QLabel* newLogoLabel(QWidget* parent);
QLabel* newCopyrightLabel(QWidget* parent);
// The release notes of an update, shown modally.
void showReleaseNotes(const QString& notes);

class QTextEdit;
// Keeps a text field at most limit characters long: the surplus just before the cursor goes
// (starting at the text's start when fewer characters stand before the cursor), then whatever is
// still over the limit is cut from the end; the cursor stays where the removal began. False when
// the text was within the limit.
bool cutTextBeforeCursor(QTextEdit* edit, int limit);
