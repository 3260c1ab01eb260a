#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a parameterised table after its `name` column.
struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
