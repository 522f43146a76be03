#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <algorithm>

// How long the program froze from its making on: the longest time its
// event loop went without a turn, nested loops of menus and dialogs
// included, as far as the last turn.
class SuiviAbsence {
public:
    SuiviAbsence()
    {
        tour_.setInterval(10);
        QObject::connect(&tour_, &QTimer::timeout, [this] { plusLongue_ = std::max(plusLongue_, depuis_.restart()); });
        depuis_.start();
        tour_.start();
    }

    qint64 PlusLongue() const { return plusLongue_; }

private:
    QElapsedTimer depuis_;
    qint64 plusLongue_ = 0;
    QTimer tour_;
};

// How long the program froze while `faire` ran.
template <class Faire>
qint64 PlusLongueAbsence(Faire faire)
{
    const SuiviAbsence suivi;
    QTest::qWait(50);
    faire();
    QTest::qWait(50);
    return suivi.PlusLongue();
}

// Qt waits this long for a clipboard owner's answer before it gives the
// request up.
constexpr qint64 AttenteQt = 5000;
