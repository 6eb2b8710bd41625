#pragma once

#include "kq_common_qsswidget.h"
#include "zelq.h"

#include <QPoint>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class KQ_Setting_WChangePsw;
class KQ_Setting_WParentLabel;
class KQ_Setting_WSettingFrame;
class KQ_TitleButton;

// The settings window: a column of page buttons and a stack of six pages (personal information,
// general, notices, media, meeting templates, files) that write every change at once; no OK or
// Cancel. A frame window follows it 20 px out. During a call the media page is disabled. While
// its password window is open an overlay covers it, and a press on the overlay brings the
// password window up flashing. Closing it destroys it and its pages.
class KQ_Setting_WMainWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    enum Page { PersonalPage = 0, BasicPage, NoticePage, MediaPage, MeetingPage, FilePage, PasswordPage };

    explicit KQ_Setting_WMainWidget(QWidget* parent = nullptr);
    ~KQ_Setting_WMainWidget() override;

    int currentPage() const;
    QWidget* page(int index) const;
    KQ_Setting_WSettingFrame* frame() const { return m_wsettingFrame; }
    KQ_Setting_WChangePsw* changePswWindow() const { return m_changePsw; }

signals:
    void sigPosChanged(QPoint pos);
    void sigMinSize();
    void sigClose();
    void sigActivate();

public slots:
    void slotWidgetChange(int page);
    void slotModPsw();
    void slotFlickerWidgetClicked();
    void slotExecWidgetDestroyed(QObject* object);
    void slotCalling(ZELQ_BOOL calling);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildWidgets();
    void buildPages();
    KQ_TitleButton* newPageButton(const char* objectName, const char* image, bool withCheckedImage);
    QScrollArea* newScrollArea(const char* objectName, QWidget* page);
    void placeWindow();

    KQ_Common_QssWidget* m_titleWidget = nullptr;
    QLabel* m_titile = nullptr;
    QPushButton* m_btnMin = nullptr;
    QPushButton* m_btnClose = nullptr;
    KQ_Common_QssWidget* m_btnsWidget = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QButtonGroup* m_btnGroup = nullptr;
    KQ_TitleButton* m_btnPersonal = nullptr;
    KQ_TitleButton* m_btnBasic = nullptr;
    KQ_TitleButton* m_btnMsgNotify = nullptr;
    KQ_TitleButton* m_btnMedia = nullptr;
    KQ_TitleButton* m_btnMetting = nullptr;
    KQ_TitleButton* m_btnFileManage = nullptr;
    KQ_TitleButton* m_btnChangPsw = nullptr;
    QWidget* m_pages[6] = {};
    KQ_Setting_WParentLabel* m_flickerWidget = nullptr;
    KQ_Setting_WSettingFrame* m_wsettingFrame = nullptr;

    QPoint m_pressPos;
    int m_lastGlobalX = 0;
    int m_lastGlobalY = 0;
    // Cleared by slotExecWidgetDestroyed (a guarded pointer would already be null there).
    KQ_Setting_WChangePsw* m_changePsw = nullptr;
    QWidget* m_guardedWidget = nullptr;
};
