#include "Arithmetic.h"

#include <cmath>
#include <string>

#include "CalculatorError.h"
#include "NumberText.h"

// Every number is taken out of its cell with Read, so the arithmetic works on the numbers as their
// 10-decimal texts give them.

namespace {

bool IsArithmetic(char op) { return op == '+' || op == '-' || op == '*' || op == '/'; }

Number Apply(char op, Number left, Number right) {
    switch (op) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        default:  // '/', the only other operation AritmatikHesapla carries out
            return left / right;
    }
}

std::string Separator(char op) { return std::string(" ") + op + " "; }

// A result past the number range is an error and is never stored.
Number Checked(Number result) {
    if (!std::isfinite(result)) throw CalculatorError(ErrorText::Overflow);
    return result;
}

constexpr const char* kMemoryMark = "Memory";

}  // namespace

Arithmetic::Arithmetic(CalcState& state, EngineOutput& output, EntryEditor& entry)
    : state_(state), out_(output), entry_(entry) {}

void Arithmetic::OperatorKey(char op) {
    AritmatikHesapla();
    state_.NewEntry = true;
    state_.PendingOp = op;
    CopyEntryToClipboard();
}

void Arithmetic::Equals() {
    AritmatikHesapla();
    state_.NewEntry = true;
    CopyEntryToClipboard();
}

void Arithmetic::AritmatikHesapla() {
    const char op = state_.PendingOp;
    if (!IsArithmetic(op)) return;
    const Number right = entry_.Read();
    if (!leftEntered_) return;
    if (op == '/' && right == 0) throw CalculatorError(ErrorText::DivisionByZero);
    const Number left = operand_.Read();
    result_.Store(Checked(Apply(op, left, right)));
    // Operands as read, the result as computed: it can show up to 12 decimals.
    out_.AppendTapeLine(operand_.FormattedText() + Separator(op) + entry_.Cell().FormattedText() +
                        " = " + result_.FormattedText());
    ResultToEntry();
}

void Arithmetic::CopyEntryToClipboard() {
    if (state_.CopyToClipboard) out_.SetClipboardText(entry_.Text());
}

void Arithmetic::Percent() {
    state_.NewEntry = true;
    const Number right = entry_.Read();
    const Number left = operand_.Read();
    if (!leftEntered_) return;
    // The operand is divided by 100 first, then multiplied by the entry.
    result_.Store(Checked(left / 100 * right));
    ResultToEntry();
}

void Arithmetic::SquareRoot() {
    state_.NewEntry = true;
    state_.PendingOp = '@';
    const Number x = entry_.Read();
    if (x < 0) throw CalculatorError(ErrorText::InvalidOperation);
    result_.Store(std::sqrt(x));
    ResultToEntry();
}

void Arithmetic::ResultToEntry() {
    entry_.Store(result_.Read());
    ZeroOperand();
    ShowNumber(result_.Read());
}

void Arithmetic::MemoryAdd() {
    state_.NewEntry = true;
    memory_.Store(Checked(memory_.Read() + entry_.Read()));
    ShowMemoryLabel();
}

void Arithmetic::MemorySubtract() {
    state_.NewEntry = true;
    memory_.Store(Checked(memory_.Read() - entry_.Read()));
    if (memory_.Read() != 0) {
        ShowMemoryLabel();
        return;
    }
    entry_.Clear();
    ShowMemoryLabel();
    ShowNumber(entry_.Read());
}

void Arithmetic::MemoryRecall() {
    state_.NewEntry = true;
    MoveEntryToOperand();
    entry_.Store(memory_.Read());
    ShowNumber(entry_.Read());
}

void Arithmetic::MemoryClear() {
    memory_.Store(0);
    ShowMemoryLabel();
}

void Arithmetic::MoveEntryToOperand() {
    operand_.Store(entry_.Read());
    leftEntered_ = !entry_.IsCleared();
}

void Arithmetic::ClearOperandAndTape() {
    ZeroOperand();
    out_.ClearTape();
}

void Arithmetic::ResetCells() {
    operand_.Store(0);
    result_.Store(0);
    memory_.Store(0);
    leftEntered_ = false;
}

void Arithmetic::ZeroOperand() {
    operand_.Store(0);
    leftEntered_ = false;
}

void Arithmetic::ShowNumber(Number x) { out_.ShowText(DisplayText(x)); }

// The label follows the memory: marked exactly while the memory holds a number other than 0.
void Arithmetic::ShowMemoryLabel() { out_.SetMemoryLabel(memory_.Read() != 0 ? kMemoryMark : ""); }
