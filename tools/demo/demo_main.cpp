// The demo back-end: a sample restaurant on 127.0.0.1.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "demo_backend.h"

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pelmora demo back-end"));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                                  QStringLiteral("port"), QStringLiteral("8080"));
    QCommandLineOption pinOption(QStringLiteral("pin"), QStringLiteral("The PIN that signs in."),
                                 QStringLiteral("pin"), QStringLiteral("1234"));
    QCommandLineOption personsOption(QStringLiteral("persons-mandatory"),
                                     QStringLiteral("Whether a free table asks for the number of persons (yes/no)."),
                                     QStringLiteral("yes|no"), QStringLiteral("yes"));
    parser.addOption(personsOption);
    parser.addOption(portOption);
    parser.addOption(pinOption);
    // Prints the help or an error and exits by itself on --help or an unknown option, so no server
    // is started then.
    parser.process(app);

    DemoOptions options;
    options.pin = parser.value(pinOption);
    // Anything but exactly "no" counts as yes. With the option left out this is true, unlike the
    // default in DemoOptions.
    options.personsMandatory = parser.value(personsOption) != QLatin1String("no");
    DemoBackend backend(options);
    const quint16 port = backend.start(parser.value(portOption).toUShort());
    if (port == 0) {
        std::fprintf(stderr, "pelmora-demo-server: cannot listen on port %s\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    // Shows the address the server reports after starting, which matters with --port 0, where the
    // system picks the port.
    std::printf("pelmora-demo-server listening on %s\n", qPrintable(backend.baseUrl()));
    // Output to a pipe is buffered, so without the flush a process waiting for this line might not
    // see it while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
