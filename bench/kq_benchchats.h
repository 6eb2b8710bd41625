#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

#include "kq_benchloop.h"
#include "kq_im.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"

// The local services started on the world and the account signed in, with the chat module up as
// the client has it once signed in, and every answer delivered; false, and a line under the
// benchmark's name, when the services did not start.
inline bool signedInWithChats(const char* bench, const QByteArray& world, const char* account, int timeoutMs)
{
    if (KqLocalSession::startServices(world, KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(account), QStringLiteral("pw"), timeoutMs)) {
        std::printf("%s: the services did not start\n", bench);
        return false;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(account));
    KQ_IM::getInstance();
    drainAnswers(bench);
    return true;
}
