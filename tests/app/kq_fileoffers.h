#pragma once

#include "xs_im.h"

#include <QSharedPointer>
#include <QString>

class KQ_Model_ImFileOfferLife;
class QLabel;
class QLineEdit;
class KQ_Common_TipsDialog;
class QPushButton;
class QWidget;

// Files a colleague offers the user, as the road tests of taking them see them: what a row or a
// notice shows, the offer as the service keeps it, and the save dialog's parts a user types into
// and answers.
namespace KqFileOffers {

// The text of the label of that object name inside w; "" when there is none.
QString labelText(QWidget* w, const char* name);
// The button of that object name inside w; null when there is none.
QPushButton* button(QWidget* w, const char* name);
// The id in the peer console's answer "message <id>"; "" when it said something else.
QString messageId(const QString& said);
// The file message id of the one-to-one chat with peer; null when there is none.
XS_ImFileSP offered(const QString& peer, const QString& id);
// The offer still stands as the service keeps it: waiting, not taken.
bool stillOffered(const QString& peer, const QString& id);
// How the colleague's own client tells the file of that name the colleague offered stands, as
// the colleague's console lists it ("offered", "taken", "failed", "refused", ...); "" when it
// lists no file of that name.
QString asTheyTellIt(const QString& who, const QString& name);
// The name field of the shown save dialog; null while none shows.
QLineEdit* saveDialogNameEdit();
// The save dialog's shown question whether to replace the file at the name; null while none shows.
QWidget* replaceQuestion();
// The client's shown question whether to overwrite a received file of the offered name ("接收文件
// 存在是否覆盖", answered 覆盖 or 保留两个); null while none shows.
KQ_Common_TipsDialog* overwriteQuestion();

// The life of the offer as the chat window's message list holds it, whether or not a row of it
// is drawn; null when the list holds none.
QSharedPointer<KQ_Model_ImFileOfferLife> lifeIn(QWidget* chat, const QString& id);
// Whether the chat window's list has made the widget of the offer's row.
bool rowDrawn(QWidget* chat, const QString& id);
// A minute goes by without an answer: the service's clock is a minute on, and the offer's wait
// runs out.
void letWaitRunOut(const QSharedPointer<KQ_Model_ImFileOfferLife>& life);

} // namespace KqFileOffers
