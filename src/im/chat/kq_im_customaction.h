#pragma once

#include <QString>
#include <QWidgetAction>

class KQ_IM_WCustomAction;

// A fast reply as a menu entry: its row widget shown in the menu, the reply as the action's text.
class KQ_IM_CustomAction : public QWidgetAction
{
    Q_OBJECT

public:
    KQ_IM_CustomAction(QString text, int type, QObject* parent = nullptr);
    KQ_IM_CustomAction(int type, QObject* parent = nullptr);
    ~KQ_IM_CustomAction() override;

    KQ_IM_WCustomAction* rowWidget() const { return m_rowWidget; }
    int type() const { return m_type; }

signals:
    void sigDeleteAction(QString text);
    void sigAddAction(QString text);

private:
    KQ_IM_WCustomAction* m_rowWidget = nullptr;
    int m_type = 0;
    QString m_text;
};
