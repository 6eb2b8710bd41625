#pragma once

#include "kq_common_qsswidget.h"

#include <QDateTime>

class KQ_Common_WSpacer;
class KQ_History_WButton;
class KQ_History_WSearchTitle;
class KQ_History_WSystemMsgView;
class KQ_History_WTurnPage;
class QLabel;

// The system-message tab of the history window: stored system notices page by page, with
// search. Only the system-notice kind is offered in this edition.
class KQ_History_WSystemMsgWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WSystemMsgWidget(QWidget* parent = nullptr);
    ~KQ_History_WSystemMsgWidget() override;

    // The tab's own sheet for a language: Chinese, English, or none.
    static QString styleSheetFor(const QString& language);

    KQ_History_WButton* m_btnSystemAnno = nullptr;
    KQ_History_WButton* m_btnEntAnno = nullptr;
    KQ_History_WButton* m_btnGroupAnno = nullptr;
    KQ_History_WSearchTitle* m_searchBar = nullptr;
    KQ_History_WSystemMsgView* m_systemMsgView = nullptr;
    KQ_History_WTurnPage* m_pageBar = nullptr;

public slots:
    void slotBtnSystemAnnoClicked();
    void slotBtnEntAnnoClicked();
    void slotBtnGroupAnnoClicked();
    void slotTurnPage(int code);
    void slotGroupMsgPageCount(int count);
    void slotSearch(bool scope, QString text, QDateTime from, QDateTime to);

private:
    void chooseKind(KQ_History_WButton* chosen, int kind);
    void query(int page, const QString& keyword);

    int noticeKind = 0;
    int requestedPage = 1;
    QWidget* m_leftWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    KQ_Common_WSpacer* m_space = nullptr;
    QWidget* m_centerWidget = nullptr;
};
