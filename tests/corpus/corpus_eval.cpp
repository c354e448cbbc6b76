// Evaluates every row of an expression corpus (see CorpusText.h) and writes
// one line per row with everything the evaluator and the result formatting
// decide, so that builds for different machines can be compared line by line:
//
//   corpus_eval [--caller-state STATE] CORPUS OUTPUT
//
// Each output line holds, separated by tabs:
//   the row as read (mode and escaped expression);
//   the status (0 or 1), or "F" when a fault ended the evaluation;
//   the value's bits in hexadecimal ("-" after a fault);
//   the fault, "Class: message", or "-";
//   the mathematics reports in their order, separated by " | ", or "-";
//   for status 0 the decimal and then the hexadecimal answer, each as
//   "text = bits" (the bits of the value the formatting left) or
//   "!Class: message = bits" when it raised; "-" otherwise.
// The stored results @m1 to @m10 are fixed values (StoredResults below).
//
// With --caller-state, each evaluation runs in that floating-point state of
// its caller (CallerState.h), the formatting in the default one; the output
// must then be the same as without it. A line ends with an extra field
// "caller's state changed" if the evaluation left the state otherwise than
// it found it.
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <bit>

#include "core/Arithmetic.h"
#include "core/Eval1.h"
#include "core/Exceptions.h"
#include "core/ResultFormat.h"
#include "corpus/CallerState.h"
#include "corpus/CorpusText.h"

namespace {

// Values a history window could hold after ten rows: results as the
// formatting leaves them.
const double StoredResults[10] = {
    1.5, -2, 0.3, 1e300, 1e-300, 7, 0.1, 123456.789, -1e-5, 9.22337203685478e18,
};

int ReadStoredResult(double &value, int index) {
  if (index < 0 || index > 9) return 1;
  value = StoredResults[index];
  return 0;
}

std::vector<std::string> Reports;

void RecordReport(const char *report) { Reports.emplace_back(report); }

void AppendBits(std::string &out, double value) {
  static const char digits[] = "0123456789abcdef";
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  for (int shift = 60; shift >= 0; shift -= 4) out += digits[(bits >> shift) & 15];
}

// Runs one step and appends "Class: message" if it raised; true if it did.
template <class Step>
bool Guarded(std::string &out, Step step) {
  try {
    step();
    return false;
  } catch (const EInvalidOp &e) {
    out += "EInvalidOp: ", out += e.what();
  } catch (const EZeroDivide &e) {
    out += "EZeroDivide: ", out += e.what();
  } catch (const EOverflow &e) {
    out += "EOverflow: ", out += e.what();
  } catch (const EUnderflow &e) {
    out += "EUnderflow: ", out += e.what();
  } catch (const EConvertError &e) {
    out += "EConvertError: ", out += e.what();
  } catch (const Exception &e) {
    out += "Exception: ", out += e.what();
  } catch (const std::exception &e) {
    out += "std::exception: ", out += e.what();
  }
  return true;
}

// "text = bits", or "!Class: message = bits".
template <class Format>
void AppendAnswer(std::string &out, double value, Format format) {
  std::string text, error;
  if (Guarded(error, [&] { format(text, value); })) {
    out += '!', out += error;
  } else {
    out += text;
  }
  out += " = ";
  AppendBits(out, value);
}

Corpus::CallerState CallerState = Corpus::CallerState::Default;
const Corpus::DefaultState *Default = nullptr;

void EvaluateRow(std::string &out, char mode, const std::string &text) {
  SetRadianMode(mode == 'R' ? 1 : 0);
  Reports.clear();
  double value = 0;
  int status = 0;
  std::string fault;
  Corpus::EnterCallerState(CallerState);
  const std::uint64_t callers = Corpus::ControlBits();
  const bool faulted = Guarded(fault, [&] { status = EvalExpression(value, text.c_str()); });
  const bool changed = Corpus::ControlBits() != callers;
  Default->Restore();

  out += '\t';
  if (faulted) {
    out += "F\t-\t", out += fault;
  } else {
    out += status == 0 ? "0\t" : "1\t";
    AppendBits(out, value);
    out += "\t-";
  }
  out += '\t';
  if (Reports.empty()) out += '-';
  for (std::size_t i = 0; i < Reports.size(); ++i) {
    if (i > 0) out += " | ";
    out += Reports[i];
  }
  out += '\t';
  if (faulted || status != 0) {
    out += "-\t-";
  } else {
    AppendAnswer(out, value, [](std::string &t, double &v) { FormatDecimal(t, v, '.'); });
    out += '\t';
    AppendAnswer(out, value, [](std::string &t, double &v) { FormatHex(t, v, '.'); });
  }
  if (changed) out += "\tcaller's state changed";
}

bool ReadFile(const char *path, std::string &contents) {
  std::FILE *file = std::fopen(path, "rb");
  if (!file) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 5 && std::strcmp(argv[1], "--caller-state") == 0) {
    bool known = false;
    for (const Corpus::CallerStateName &entry : Corpus::CallerStates) {
      if (std::strcmp(argv[2], entry.name) == 0) CallerState = entry.state, known = true;
    }
    const Corpus::DefaultState start;
    if (!known || !Corpus::EnterCallerState(CallerState)) {
      std::fprintf(stderr, "corpus_eval: caller state %s is not available here\n", argv[2]);
      return 2;
    }
    start.Restore();
    argv += 2, argc -= 2;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: corpus_eval [--caller-state STATE] CORPUS OUTPUT\n");
    return 2;
  }
  const Corpus::DefaultState start;
  Default = &start;
  std::string corpus;
  if (!ReadFile(argv[1], corpus)) {
    std::fprintf(stderr, "corpus_eval: cannot read %s\n", argv[1]);
    return 2;
  }
  std::FILE *output = std::fopen(argv[2], "wb");
  if (!output) {
    std::fprintf(stderr, "corpus_eval: cannot write %s\n", argv[2]);
    return 2;
  }
  SetStoredResultReader(ReadStoredResult);
  SetMathErrorReporter(RecordReport);

  std::string out, text;
  std::size_t lineNumber = 0, rows = 0;
  for (std::size_t start = 0; start < corpus.size();) {
    std::size_t end = corpus.find('\n', start);
    if (end == std::string::npos) end = corpus.size();
    const std::string_view line(corpus.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    if (line.size() < 2 || (line[0] != 'D' && line[0] != 'R') || line[1] != ' ' ||
        !Corpus::Unescape(line.substr(2), text)) {
      std::fprintf(stderr, "corpus_eval: %s:%lu: malformed row\n", argv[1],
                   static_cast<unsigned long>(lineNumber));
      std::fclose(output);
      return 2;
    }
    out.assign(line);
    EvaluateRow(out, line[0], text);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), output);
    ++rows;
  }
  SetMathErrorReporter(nullptr);
  SetStoredResultReader(nullptr);
  if (std::fclose(output) != 0) {
    std::fprintf(stderr, "corpus_eval: cannot write %s\n", argv[2]);
    return 2;
  }
  std::fprintf(stderr, "corpus_eval: %lu rows, %s product\n", static_cast<unsigned long>(rows),
               Eval1::ActiveProductPath() == Eval1::ProductPath::Fused ? "fused" : "split");
  return 0;
}
