#include "kq_mainframe_parts.h"

#include <QWidget>

// Placeholders until the header, search, dial-pad and feedback classes are in: each place stays empty.
namespace KQ_MainFrame_Parts {

QWidget* createPersonInfo(QWidget*)
{
    return nullptr;
}

QWidget* createSearchBar(QWidget*)
{
    return nullptr;
}

QWidget* createSearchWidget(QWidget*)
{
    return nullptr;
}

QWidget* createDialWidget()
{
    return nullptr;
}

void showFeedback()
{
}

} // namespace KQ_MainFrame_Parts
