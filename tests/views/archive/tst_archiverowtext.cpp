/*
 * Checks the texts of an archive row: the locale's day and month pattern, the label for the
 * closing time, and the tooltip made from the note. The label is a time of day for notes closed
 * today and a day and month for others, with the present passed in so that the clock plays no
 * part. The tooltip is trimmed first and then cut after 300 characters as a reader counts them.
 */
#include "views/archive/archiverowtext.h"

#include <QtTest>

class TestArchiveRowText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dayAndMonthInTheLocalesOrder_data();
    void dayAndMonthInTheLocalesOrder();
    void dateLabel_data();
    void dateLabel();
    void tooltip_data();
    void tooltip();
};

void TestArchiveRowText::dayAndMonthInTheLocalesOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("US: month first") << QStringLiteral("en_US") << QStringLiteral("MMM d");
    QTest::newRow("Britain: day first") << QStringLiteral("en_GB") << QStringLiteral("d MMM");
    // The dot belongs to the day and has to stay in the pattern.
    QTest::newRow("Germany: day with its dot")
        << QStringLiteral("de_DE") << QStringLiteral("d. MMM");
    QTest::newRow("France") << QStringLiteral("fr_FR") << QStringLiteral("d MMM");
    QTest::newRow("Japan: numeric month with its signs")
        << QStringLiteral("ja_JP") << QStringLiteral("M月d日");
    QTest::newRow("Hungary: year first, dropped")
        << QStringLiteral("hu_HU") << QStringLiteral("MMM d.");
}

void TestArchiveRowText::dayAndMonthInTheLocalesOrder()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QCOMPARE(ArchiveRowText::dayMonthFormat(QLocale(locale)), format);
}

void TestArchiveRowText::dateLabel_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("closed");
    QTest::addColumn<QString>("label");
    // The closing times are worked out from this moment, so it must equal the one in dateLabel().
    const QDateTime now(QDate(2026, 3, 14), QTime(16, 20));
    QTest::newRow("today, 24-hour locale")
        << QStringLiteral("de_DE") << now.addSecs(-3600 * 7) << QStringLiteral("09:20");
    QTest::newRow("today, 12-hour locale")
        << QStringLiteral("en_US") << now.addSecs(-60) << QStringLiteral("4:19 PM");
    // The calendar date decides, not the hours passed: 00:01 is more than 16 hours back and still
    // today.
    QTest::newRow("just after midnight is today")
        << QStringLiteral("en_GB") << QDateTime(QDate(2026, 3, 14), QTime(0, 1))
        << QStringLiteral("00:01");
    // 16:19:55 is shown as 16:19: seconds are dropped, not rounded.
    QTest::newRow("today, no seconds")
        << QStringLiteral("C") << now.addSecs(-5) << QStringLiteral("16:19");
    QTest::newRow("yesterday: day and month")
        << QStringLiteral("en_GB") << now.addDays(-1) << QStringLiteral("13 Mar");
    QTest::newRow("yesterday, month first")
        << QStringLiteral("en_US") << now.addDays(-1) << QStringLiteral("Mar 13");
    // Day and month equal today's here, so a comparison without the year would wrongly show a
    // time.
    QTest::newRow("last year: no year")
        << QStringLiteral("de_DE") << now.addYears(-1) << QStringLiteral("14. März");
    // The label follows the date in UTC, as given. Converted to a zone behind UTC, it would read
    // 31 Dec.
    QTest::newRow("unknown time") << QStringLiteral("en_GB")
                                  << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)
                                  << QStringLiteral("1 Jan");
}

void TestArchiveRowText::dateLabel()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, closed);
    QFETCH(QString, label);
    const QDateTime now(QDate(2026, 3, 14), QTime(16, 20));
    QString shown = ArchiveRowText::dateLabel(closed, now, QLocale(locale));
    // CLDR releases differ in where they separate with a narrow no-break space.
    shown.replace(u'\u202f', u' ');
    QCOMPARE(shown, label);
}

void TestArchiveRowText::tooltip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    const QString a300(300, u'a');
    QTest::newRow("short, trimmed")
        << QStringLiteral("\n  buy oat milk \n\n") << QStringLiteral("buy oat milk");
    QTest::newRow("exactly 300 kept whole") << a300 << a300;
    // One character goes and the ellipsis comes, so the result is 301 long again.
    QTest::newRow("301 cut at 300") << a300 + u'b' << a300 + u'\u2026';
    QTest::newRow("500 cut at 300") << QString(500, u'x') << QString(300, u'x') + u'\u2026';
    // 300 letters with a combining accent each are 600 code units, not cut inside a letter.
    const QString accented = QStringLiteral("e\u0301").repeated(300);
    // This is 301 characters in 601 code units; only the exclamation mark is cut.
    QTest::newRow("combining marks count once") << accented + u'!' << accented + u'\u2026';
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // One family is eight code units, so the 300 that are kept take up 2400, and none is split.
    QTest::newRow("emoji sequences count once")
        << family.repeated(301) << family.repeated(300) + u'\u2026';
    // With its blanks the text is 304 long, but trimming comes before counting, so no ellipsis is
    // added.
    QTest::newRow("trailing blanks do not count") << a300 + QStringLiteral("   \n") << a300;
}

void TestArchiveRowText::tooltip()
{
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QCOMPARE(ArchiveRowText::tooltip(text), tooltip);
}

QTEST_GUILESS_MAIN(TestArchiveRowText)
#include "tst_archiverowtext.moc"
