#include <cmath>

#include "CalcEngine.h"
#include "CalculatorError.h"

// Operations, the tape and the memory keys. Every number is taken out of its cell with Read, so
// the arithmetic works on the numbers as their 10-decimal texts give them.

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

void CalcEngine::OperatorKey(char op) {
    AritmatikHesapla();
    state_.NewEntry = true;
    state_.PendingOp = op;
    CopyEntryToClipboard();
}

void CalcEngine::Equals() {
    AritmatikHesapla();
    state_.NewEntry = true;
    CopyEntryToClipboard();
}

void CalcEngine::AritmatikHesapla() {
    const char op = state_.PendingOp;
    if (!IsArithmetic(op)) return;
    const Number right = entry_.Read();
    if (!leftEntered_) return;
    if (op == '/' && right == 0) throw CalculatorError(ErrorText::DivisionByZero);
    const Number left = operand_.Read();
    result_.Store(Checked(Apply(op, left, right)));
    // Operands as read, the result as computed: it can show up to 12 decimals.
    out_.AppendTapeLine(operand_.FormattedText() + Separator(op) + entry_.FormattedText() + " = " +
                        result_.FormattedText());
    StoreEntry(result_.Read());
    ZeroOperand();
    ShowNumber(result_.Read());
}

void CalcEngine::CopyEntryToClipboard() {
    if (!state_.CopyToClipboard) return;
    const std::string& text = entry_.PlainText();
    out_.SetClipboardText(text.empty() ? "0" : text);
}

void CalcEngine::Percent() {
    state_.NewEntry = true;
    const Number right = entry_.Read();
    const Number left = operand_.Read();
    if (!leftEntered_) return;
    // The operand is divided by 100 first, then multiplied by the entry.
    result_.Store(Checked(left / 100 * right));
    StoreEntry(result_.Read());
    ZeroOperand();
    ShowNumber(result_.Read());
}

void CalcEngine::SquareRoot() {
    state_.NewEntry = true;
    state_.PendingOp = '@';
    const Number x = entry_.Read();
    if (x < 0) throw CalculatorError(ErrorText::InvalidOperation);
    result_.Store(std::sqrt(x));
    StoreEntry(result_.Read());
    ZeroOperand();
    ShowNumber(result_.Read());
}

void CalcEngine::MemoryAdd() {
    state_.NewEntry = true;
    memory_.Store(Checked(memory_.Read() + entry_.Read()));
    ShowMemoryLabel();
}

void CalcEngine::MemorySubtract() {
    state_.NewEntry = true;
    memory_.Store(Checked(memory_.Read() - entry_.Read()));
    if (memory_.Read() != 0) {
        ShowMemoryLabel();
        return;
    }
    ClearEntryCell();
    ShowMemoryLabel();
    ShowNumber(entry_.Read());
}

void CalcEngine::MemoryRecall() {
    state_.NewEntry = true;
    MoveEntryToOperand();
    StoreEntry(memory_.Read());
    ShowNumber(entry_.Read());
}

void CalcEngine::MemoryClear() {
    memory_.Store(0);
    ShowMemoryLabel();
}

// The label follows the memory: marked exactly while the memory holds a number other than 0.
void CalcEngine::ShowMemoryLabel() { out_.SetMemoryLabel(memory_.Read() != 0 ? kMemoryMark : ""); }
