#pragma once
// Dynamic vectors and matrices of the numerical library.
//
// Every container is indexed from 0 and is a handle: copying one shares the elements,
// so a routine that receives a vector reads and writes the caller's storage. Storage is
// never resized in place; sizing a handle again gives it fresh storage (keeping the
// elements that stay in range), so other handles to the old storage are unaffected.
// No index is ever checked: callers size each container to cover what a routine touches.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace numerics {

template <typename T>
class DynArray {
public:
    DynArray() = default;

    // A const handle still gives access to the shared elements.
    T& operator[](int i) const { return data_[i]; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() const { return data_; }

    // Gives the handle `count` elements: the first min(count, size()) keep their values,
    // the rest are value-initialised (0, 0.0 or an empty row). count 0 makes it empty.
    void reallocate(int count) {
        if (count <= 0) {
            store_.reset();
            data_ = nullptr;
            size_ = 0;
            return;
        }
        std::shared_ptr<T[]> fresh = zeroed(count);
        for (int i = 0; i < count && i < size_; ++i) fresh[i] = data_[i];
        store_ = std::move(fresh);
        data_ = store_.get();
        size_ = count;
    }

    // Makes the handle a view of `count` elements of a larger block, from `offset` on; the
    // block lives as long as any of its views.
    void share(const std::shared_ptr<T[]>& block, std::size_t offset, int count) {
        store_ = std::shared_ptr<T[]>(block, block.get() + offset);
        data_ = store_.get();
        size_ = count;
    }

    // `count` value-initialised elements. Numbers come from calloc: a large block is then
    // fresh zero pages from the system, touched only where it is used (the fits use a part
    // of their 20001-row work arrays), instead of being cleared at once.
    static std::shared_ptr<T[]> zeroed(int count) {
        const auto n = static_cast<std::size_t>(count);
        if constexpr (std::is_arithmetic_v<T>) {
            T* block = static_cast<T*>(std::calloc(n, sizeof(T)));
            if (!block) throw std::bad_alloc();
            return std::shared_ptr<T[]>(block, [](T* p) { std::free(p); });
        } else {
            return std::make_shared<T[]>(n);
        }
    }

private:
    std::shared_ptr<T[]> store_;
    T* data_ = nullptr;
    int size_ = 0;
};

using TVector = DynArray<double>;
using TIntVector = DynArray<std::int32_t>;
// An array of row vectors: A[I][J] is row I, column J. DIMMATRIX gives all rows one
// contiguous block; each row is still a handle of its own.
using TMatrix = DynArray<TVector>;

// The largest upper bound the sizing routines accept.
inline constexpr std::int32_t MAXSIZE = 32767;
// Machine epsilon of double, 2^-52.
inline constexpr double MACHEP = 2.220446049250313e-16;

// V gets indices 0..UB; UB outside 0..MAXSIZE gives an empty vector.
void DIMVECTOR(TVector& V, std::int32_t UB);
void DIMINTVECTOR(TIntVector& V, std::int32_t UB);
// A gets rows 0..UB1 of columns 0..UB2; either bound outside 0..MAXSIZE gives an empty matrix.
void DIMMATRIX(TMatrix& A, std::int32_t UB1, std::int32_t UB2);

} // namespace numerics
