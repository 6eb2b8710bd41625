/*
 * Assembles the common inside of a toast window: picture, name, optional account, content line and
 * close button. The steps belong in order: build creates the widgets and returns pointers to them,
 * and finish fixes the window's size from what the layouts then ask for. placeInitially only moves
 * the toast and depends on neither. The widgets are children of the toast, so the form owns
 * nothing and its pointers are valid only while the toast lives.
 */
#include "kq_im_toastform.h"

#include "kq_common_elidedlabel.h"
#include "kq_common_qsswidget.h"
#include "kq_common_functions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

template <class Layout>
Layout* tight(Layout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

KQ_IM_ToastForm KQ_IM_ToastForm::build(QWidget* toast, bool withAccount, int bottomSpace)
{
    KQ_IM_ToastForm form;
    form.entire = new KQ_Common_QssWidget(toast);
    form.entire->setObjectName(QStringLiteral("m_wEntire"));
    form.picture = new QLabel(form.entire);
    form.picture->setObjectName(QStringLiteral("m_lPictureLabel"));
    form.name = new KQ_Common_ElidedLabel(form.entire);
    form.name->setObjectName(QStringLiteral("m_lNameLabel"));
    // Ignored keeps the text's length out of the size hint, so a long name is shortened rather
    // than widening the toast; the content label does the same.
    form.name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Without an account the pointer stays unset, which the name row below tests before adding it.
    if (withAccount)
        form.account = plainTextLabel(form.entire, "m_lAccountLabel");
    form.content = new KQ_Common_ElidedLabel(form.entire);
    form.content->setObjectName(QStringLiteral("m_lMsgContentLabel"));
    form.content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    form.close = new QPushButton(form.entire);
    form.close->setObjectName(QStringLiteral("m_bCloseButton"));
    form.close->setFocusPolicy(Qt::NoFocus);

    auto* nameRow = tight(new QHBoxLayout);
    nameRow->addWidget(form.name, 1);
    if (form.account)
        nameRow->addWidget(form.account);
    auto* contentRow = tight(new QHBoxLayout);
    contentRow->addWidget(form.content, 1);
    auto* textColumn = tight(new QVBoxLayout);
    textColumn->addSpacing(6);
    textColumn->addLayout(nameRow);
    textColumn->addLayout(contentRow);
    textColumn->addSpacing(bottomSpace);
    auto* closeColumn = tight(new QVBoxLayout);
    closeColumn->addSpacing(4);
    closeColumn->addWidget(form.close, 0, Qt::AlignTop);
    closeColumn->addStretch(1);
    auto* inner = tight(new QHBoxLayout(form.entire));
    inner->addSpacing(13);
    inner->addWidget(form.picture, 0, Qt::AlignVCenter);
    inner->addSpacing(13);
    inner->addLayout(textColumn, 1);
    inner->addLayout(closeColumn);
    inner->addSpacing(4);
    auto* outer = tight(new QHBoxLayout(toast));
    outer->addWidget(form.entire);

    QObject::connect(form.close, &QPushButton::clicked, toast, &QWidget::close);
    return form;
}

void KQ_IM_ToastForm::placeInitially(QWidget* toast)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    // Puts the top left corner 300 left of and 50 above the far corner: an available area of 1920
    // x 1040 gives (1620, 990).
    toast->move(desktop.width() - 300, desktop.height() - 50);
}

// Call this before the toast is shown, as changing the window flags hides a visible widget. Both
// widgets are polished first so that style sheet sizes and fonts already count in sizeHint; the
// size is fixed from then on, whatever text is set later.
void KQ_IM_ToastForm::finish(QWidget* toast) const
{
    toast->setWindowFlags(toast->windowFlags() | Qt::WindowStaysOnTopHint);
    toast->setAttribute(Qt::WA_ShowWithoutActivating);
    toast->ensurePolished();
    entire->ensurePolished();
    toast->setFixedSize(toast->sizeHint());
}
