// UI tests need one QApplication for the whole run. They never need a display:
// the offscreen platform is used unless the caller chose another one.
#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

namespace {

// The mouse pointer is the one state of the platform that outlives a test's
// windows: QTest moves it for every move without a button held, and a move to
// where it already stands sends no event. Each test starts with the pointer
// where the run began, so a test's first move reaches its window whatever
// test ran before.
class PointeurDepart : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { QCursor::setPos(depart_); }

private:
    QPoint depart_ = QCursor::pos();
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PointeurDepart);
    return RUN_ALL_TESTS();
}
