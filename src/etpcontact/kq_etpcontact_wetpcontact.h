#pragma once

#include "kq_common_qssdialog.h"
#include "kq_model_etpcontactdata.h"
#include "xs_meeting.h"

#include <QList>

class KQ_Common_WTitleBar;
class KQ_EtpContact_WAddTmpBar;
class KQ_EtpContact_WBottomBar;
class KQ_EtpContact_WResultWidget;
class KQ_EtpContact_WSelectWidget;
class KQ_EtpContact_WStructWidget;
class KQ_EtpContact_WTitleWidget;
class KQ_EtpContact_WTopWidget;
class QVBoxLayout;

// The enterprise-directory dialog. Mode 0x1 builds the browse layout (department tree that can
// be shown, member table; a double click opens a chat, the context menu offers the person's
// actions); every other mode builds the select layout (member table, the chosen people, Finish
// and Cancel), after which the caller reads the chosen people with slotResultDataList.
// Mode bits: 0x2 selection, 0x4 the wider gap between add and remove, 0x8 conference terminals
// searched too.
class KQ_EtpContact_WEtpContact : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WEtpContact(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WEtpContact() override;

    void setTitle(const QString& title);
    int mode() const { return m_mode; }

    KQ_EtpContact_WTopWidget* topWidget() const { return m_topWidget; }
    KQ_EtpContact_WSelectWidget* selectWidget() const { return m_selectWidget; }
    KQ_EtpContact_WStructWidget* structWidget() const { return m_structWidget; }
    KQ_EtpContact_WResultWidget* resultWidget() const { return m_resultWidget; }
    KQ_EtpContact_WAddTmpBar* addTmpBar() const { return m_addTmpBar; }
    KQ_EtpContact_WBottomBar* bottomBar() const { return m_bottomBar; }

signals:
    void sigFreeObject(QObject* obj);
    void sigShowStruct(bool show);

public slots:
    void slotRecvCommands(int command);
    void slotStructBtnClicked();
    void slotResultDataList(QList<KQ_Model_EtpContactData>& resList);
    void slotResultDataList(QList<XS_MeetingContactInfo>& resList);
    void slotFreeEtpContact();

protected:
    // A select layout that is done lets its list of people go: its callers keep the dialog for
    // what was chosen (the chosen list stays), and a front desk's list is tens of thousands. Shown
    // again, it lists everybody anew.
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();

private:
    int m_mode;
    KQ_Common_WTitleBar* m_titleBar;
    KQ_EtpContact_WTitleWidget* m_titleWidget;
    KQ_EtpContact_WTopWidget* m_topWidget;
    KQ_EtpContact_WSelectWidget* m_selectWidget;
    KQ_EtpContact_WAddTmpBar* m_addTmpBar;
    KQ_EtpContact_WResultWidget* m_resultWidget;
    KQ_EtpContact_WBottomBar* m_bottomBar;
    QVBoxLayout* m_layout;
    KQ_EtpContact_WStructWidget* m_structWidget;
    bool m_listReleased = false;
};
