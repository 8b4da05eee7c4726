// Developer tool: converts one container log into an archive through the library's facade.
//   convert_log IN.zkt OUT.tmv4
// Prints the error text and exits 1 when the conversion fails; exits 0 when it succeeds.
#include "quelvar4.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: convert_log IN.zkt OUT.tmv4\n");
        return 2;
    }
    Quelvar4 facade(nullptr);
    if (facade.startConversion(args.at(1), args.at(2))) {
        while (!facade.isFinished())
            QThread::msleep(5);
    }
    if (!facade.isOk()) {
        std::fprintf(stderr, "%s\n", qPrintable(facade.errorString()));
        return 1;
    }
    return 0;
}
