#pragma once

#include <string>
#include <vector>

// The keys random sequences draw from. Digits come most often, so long numbers, long chains and
// the entry limit are all reached.
inline const std::vector<std::string>& KeyPool() {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> keys;
        for (int round = 0; round < 3; ++round)
            for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00", ","})
                keys.emplace_back(d);
        for (const char* k : {"BS", "CE", "C", "+", "-", "*", "*", "/", "/", "=", "=", "%", "SQRT",
                              "M+", "M-", "MR", "MC", "RESET"})
            keys.emplace_back(k);
        return keys;
    }();
    return pool;
}
