/*
 * Pins down the text form of the one-line requests that processes send each other. decode() is fed
 * single lines without their newline, and encode() must give the same line with a newline at the
 * end. A rejected line has to come back as an empty optional, not as a partly filled request,
 * while a token that cannot be sent is dropped and its command kept.
 */
#include "platform/instanceprotocol.h"

#include <QTest>

// Lets the optional be used as a column type, so a row can expect either a request or a refusal.
Q_DECLARE_METATYPE(std::optional<InstanceRequest>)

class TestInstanceProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data()
    {
        using Request = std::optional<InstanceRequest>;
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Request>("request");

        QTest::newRow("start") << QByteArray("start") << Request({ InstanceCommand::Start, {} });
        QTest::newRow("toggle") << QByteArray("toggle") << Request({ InstanceCommand::Toggle, {} });
        QTest::newRow("show with token") << QByteArray("show token=kwin-42_TIME7")
                                         << Request({ InstanceCommand::Show, "kwin-42_TIME7" });
        QTest::newRow("quit") << QByteArray("quit") << Request({ InstanceCommand::Quit, {} });
        // A field with an unknown name does not spoil the line: colour=blue is passed over and the
        // token after it is still read.
        QTest::newRow("unknown field skipped") << QByteArray("toggle colour=blue token=abc")
                                               << Request({ InstanceCommand::Toggle, "abc" });
        QTest::newRow("unknown command") << QByteArray("format-disk") << Request();
        QTest::newRow("command is case-sensitive") << QByteArray("TOGGLE") << Request();
        QTest::newRow("empty line") << QByteArray() << Request();
        QTest::newRow("carriage return") << QByteArray("toggle\r") << Request();
        // The length is given because a zero byte sits inside the data: 3 bytes and the 6 letters
        // of toggle make 9.
        QTest::newRow("binary") << QByteArray("\x01\xff\x00toggle", 9) << Request();
        QTest::newRow("control character in token") << QByteArray("show token=a\x07") << Request();
        // One character past the limit, taken from the constant so the row keeps to the edge if
        // the limit changes.
        QTest::newRow("token too long")
            << "show token=" + QByteArray(InstanceProtocol::maxTokenLength + 1, 'x') << Request();
        QTest::newRow("line too long")
            << "toggle " + QByteArray(InstanceProtocol::maxLineLength, 'x') << Request();
    }

    void decodes()
    {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<InstanceRequest>, request);
        QCOMPARE(InstanceProtocol::decode(line), request);
    }

    void encodesWhatItDecodes_data()
    {
        QTest::addColumn<InstanceRequest>("request");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("start") << InstanceRequest { InstanceCommand::Start, {} }
                               << QByteArray("start\n");
        QTest::newRow("toggle with token") << InstanceRequest { InstanceCommand::Toggle, "abc" }
                                           << QByteArray("toggle token=abc\n");
        QTest::newRow("quit") << InstanceRequest { InstanceCommand::Quit, {} }
                              << QByteArray("quit\n");
    }

    void encodesWhatItDecodes()
    {
        QFETCH(InstanceRequest, request);
        QFETCH(QByteArray, line);
        QCOMPARE(InstanceProtocol::encode(request), line);
        // encode() ends the line with a newline and decode() refuses stray control characters, so
        // the last byte comes off first.
        QCOMPARE(InstanceProtocol::decode(line.chopped(1)), request);
    }

    void leavesOutATokenItCannotCarry()
    {
        // A space separates fields, so a token holding one would be read back cut short. The
        // command still goes out, without the token.
        QCOMPARE(InstanceProtocol::encode({ InstanceCommand::Show, "two words" }), "show\n");
        QCOMPARE(InstanceProtocol::encode({ InstanceCommand::Show, "jalapeño" }), "show\n");
    }
};

QTEST_GUILESS_MAIN(TestInstanceProtocol)
#include "tst_instanceprotocol.moc"
