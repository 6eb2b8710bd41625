#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The controller of the main search bar's results: it makes the result panel's factory known to
// the main window as "searchViewFactory" and carries two requests of the result rows on as its
// own signals (the rows raise them by name), which the composition root connects to the
// meetings and history controllers. Registered as "KQ_Search".
class KQ_Search : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Search(QObject* parent = nullptr);
    ~KQ_Search() override;

    static QSharedPointer<KQ_Search> getInstance();

signals:
    void sigSingleToDataConference(QString number);
    void sigShowHistory(QString number);
};
