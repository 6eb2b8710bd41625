#pragma once

#include "kq_common_qssdialog.h"
#include "rcsserverinfo.h"

#include <QMap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class KQ_Common_WComboBox;

// The service-server settings of the login window: the account's country, picked from the
// language's country list, and the seven server values of "RCS_ServerSet". OK stores the whole
// record; cancel and close store nothing.
class KQ_Setting_WRCSServiceSet : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WRCSServiceSet(QWidget* parent = nullptr);
    ~KQ_Setting_WRCSServiceSet() override;

    // Fills the country list from the language's country file and the fields from the stored record.
    void loadCountryCodes();

    // The entries of a country file's text for a language: six spaces separate them for "zh_CN",
    // two tabs for every other language (empty pieces stay entries).
    static QStringList splitCountryEntries(const QString& text, const QString& language);

public slots:
    void slotServiceSetting();
    void slotSetServerInfo(RCSServerInfo info);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUi();
    QLineEdit* newField(const char* objectName, bool address, bool port);

    QMap<QString, QString> m_countryCodes;   // display name -> "+code"
    QLabel* m_winTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    KQ_Common_WComboBox* m_countrySelect = nullptr;
    QLineEdit* m_dmIpEdit = nullptr;
    QLineEdit* m_dmPortEdit = nullptr;
    QLineEdit* m_dmHttpPortEdit = nullptr;
    QLineEdit* m_customParaNameEdit = nullptr;
    QLineEdit* m_customParaValueEdit = nullptr;
    QLineEdit* m_rpgIpEdit = nullptr;
    QLineEdit* m_rpgPortEdit = nullptr;
    QPushButton* m_btnSure = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
