// Times Code and Decode of a full 1000-character text under the default alphabets, once
// through the operations on plain-string boxes and once through the pure substitution,
// and one scan of two 100,000-character alphabets; prints ns per text character and per
// comparison, and the peak memory of the process. First of all, before anything else
// has raised the process's peak, it times Code refusing a result of 10^9 units and
// gives the peak resident memory before and after it. Build it as Release.
#include "alphabets.h"
#include "substitution.h"

#include <QElapsedTimer>
#include <QString>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {
class PlainBoxes : public Boxes
{
public:
    QString text(Box box) const override { return held[box]; }
    void setText(Box box, const QString &text) override { held[box] = text; }
    void inform(const QString &) override { ++messages; }

    QString held[3];
    int messages = 0;
};

// Letters, digits, blanks, punctuation and line breaks, as a typed message holds them.
QString sampleText(qsizetype length)
{
    const QString line = QStringLiteral("Meet me at Gate 7 by 10:45, bring the Q3 figures.\r\n");
    QString text;
    while (text.size() < length)
        text += line;
    text.truncate(length);
    return text;
}

// Runs body `repetitions` times in each of five rounds and gives the mean time of one
// run in the fastest round, in ns, so that other load on the machine weighs less.
double meanNs(int repetitions, const std::function<void()> &body)
{
    body(); // warm up
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repetitions; ++i)
            body();
        const double ns = double(timer.nsecsElapsed()) / repetitions;
        if (round == 0 || ns < best)
            best = ns;
    }
    return best;
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qsizetype sink = 0; // keeps the optimiser from dropping the results

// Two alphabets of a million a's and a text of 1000 A's would make 10^9 units; Code
// refuses at the first unit past max_result_length. Run first, so that the growth of
// the peak resident memory across it is what the refused run itself takes.
void refusedHugeResult()
{
    PlainBoxes boxes;
    boxes.held[Boxes::alpha] = QString(1000000, u'a');
    boxes.held[Boxes::code] = QString(1000000, u'a');
    const QString text(max_text_length, u'A');
    const long before = peakRssKiB();
    boxes.held[Boxes::Text1] = text;
    encode_text(boxes);
    const long after = peakRssKiB();
    const bool untouched = boxes.held[Boxes::Text1] == text && boxes.messages == 1;
    const double ns = meanNs(20, [&] {
        boxes.held[Boxes::Text1] = text;
        encode_text(boxes);
    });
    std::printf("%-34s %10.0f ns/run, peak RSS %ld KiB before, %ld KiB after (+%ld KiB)%s\n",
                "encode_text refusing 10^9 units", ns, before, after, after - before,
                untouched ? "" : " NOT REFUSED");
}
} // namespace

int main()
{
    refusedHugeResult();

    const QString text = sampleText(max_text_length);
    const QString character = default_character_alphabet.toString();
    const QString code = default_code_alphabet.toString();
    const double comparisons = double(text.size()) * character.size();
    constexpr int repetitions = 4000;

    std::printf("text: %lld characters, alphabets: %lld characters\n",
                static_cast<long long>(text.size()), static_cast<long long>(character.size()));

    const auto report = [&](const char *what, double ns) {
        std::printf("%-34s %10.0f ns/run %8.2f ns/char %8.3f ns/comparison\n", what, ns,
                    ns / text.size(), ns / comparisons);
    };

    PlainBoxes boxes;
    boxes.held[Boxes::alpha] = character;
    boxes.held[Boxes::code] = code;
    report("encode_text on plain boxes", meanNs(repetitions, [&] {
               boxes.held[Boxes::Text1] = text;
               encode_text(boxes);
               sink += boxes.held[Boxes::Text1].size();
           }));
    const QString coded = boxes.held[Boxes::Text1];
    report("decode_text on plain boxes", meanNs(repetitions, [&] {
               boxes.held[Boxes::Text1] = coded;
               decode_text(boxes);
               sink += boxes.held[Boxes::Text1].size();
           }));
    const QString lowered = lower_case(text);
    report("substitute, Code",
           meanNs(repetitions, [&] { sink += substitute(lowered, character, code).size(); }));
    report("substitute, Decode",
           meanNs(repetitions, [&] { sink += substitute(coded, code, character).size(); }));
    const double lowerNs = meanNs(repetitions, [&] { sink += lower_case(text).size(); });
    std::printf("%-34s %10.0f ns/run %8.2f ns/char\n", "lower_case", lowerNs,
                lowerNs / text.size());

    // Two long alphabets with no character of the text in them but the last: every
    // comparison is made and only the final position matches.
    constexpr qsizetype longLength = 100000;
    QString longSearch(longLength, u'\u4e00');
    QString longOutput(longLength, u'\u4e01');
    longSearch[longLength - 1] = u'e';
    longOutput[longLength - 1] = u'E';
    const double longComparisons = double(lowered.size()) * longLength;
    QString longResult;
    const double longNs =
        meanNs(1, [&] { longResult = substitute(lowered, longSearch, longOutput); });
    sink += longResult.size();
    std::printf("%-34s %10.0f ns/run %8.2f ns/char %8.3f ns/comparison (%.0f comparisons)\n",
                "substitute, 100,000-char alphabets", longNs, longNs / lowered.size(),
                longNs / longComparisons, longComparisons);

    std::printf("peak RSS: %ld KiB (checksum %lld, messages %d)\n", peakRssKiB(),
                static_cast<long long>(sink), boxes.messages);
    return 0;
}
