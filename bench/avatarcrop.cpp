// The avatar editor's crop area with a 6000 x 4000 photo: each drag step, zoom step and rotation
// transforms the whole picture again (and cuts the square from it). Prints plain lines: the load
// and the median and worst time per step of each kind.
//
//   bench_avatarcrop [STEPS]      (20 steps of each kind by default)

#include "kq_setting_wimgeditor.h"
#include "kq_setting_wimglabel.h"
#include "kq_testenv.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-12s median %7.1f ms, worst %7.1f ms (%zu steps)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

std::vector<double> timeSteps(int steps, const std::function<void(int)>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer clock;
        clock.start();
        step(i);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QPixmap photo(6000, 4000);
    photo.fill(Qt::darkCyan);
    {
        QPainter painter(&photo);
        for (int x = 0; x < 6000; x += 200)
            painter.fillRect(x, 0, 100, 4000, Qt::darkMagenta);
    }
    KQ_Setting_WImgEditor editor;
    editor.show();
    QElapsedTimer clock;
    clock.start();
    editor.loadImage(photo);
    std::printf("load 6000x4000: %.1f ms (scale %.1f)\n", clock.nsecsElapsed() / 1e6, editor.scale());

    report("zoom step", timeSteps(steps, [&](int i) { i % 2 ? editor.slotZoomOut() : editor.slotZoomIn(); }));
    // Drags and rotations at 50 % and at 100 % (at 100 % an unrotated picture needs no transform).
    const auto drag = [&](int i) { emit editor.imageLabel()->sigMove(QPoint(i % 2 ? 3 : -3, 2 * (i % 2) - 1)); };
    editor.slotZoomChange(50);
    report("drag 50%", timeSteps(steps, drag));
    report("rotate 50%", timeSteps(steps, [&](int) { editor.slotRotate(); }));
    editor.slotZoomChange(100);
    report("drag 100%", timeSteps(steps, drag));
    report("rotate 100%", timeSteps(steps, [&](int) { editor.slotRotate(); }));
    return 0;
}
