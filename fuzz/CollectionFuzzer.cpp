// Drives random sequences of operations on three pointer lists (over the runtime's pointer
// collection) and on one collection of ints, and compares each with a model (a vector) after
// every step. Lists are often given to themselves and to one another; a size that the collection
// cannot hold must throw std::bad_alloc and change nothing. The first byte chooses which of the
// two pointer lists is driven: they are typed faces over one collection.
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"

#include "VORCollections.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Prints what differed and at which step, counted from 0, then aborts, so that the fuzzing engine
// stops on this input. It does not return, so the checks need no error path of their own.
[[noreturn]] void Mismatch(const char* iWhat, int iStep) {
  std::fprintf(stderr, "collection fuzzer: %s differs from the model at step %d\n", iWhat, iStep);
  std::abort();
}

// Pairs `_Lists[i]` with `_Models[i]`. Positions in a list start at 1 and those in a model at 0,
// so position `p` is compared with `iItems[p - 1]`. The state belongs to the session, which starts
// with empty lists.
template <class List>
class PointerSession {
public:
  using Element = std::remove_reference_t<decltype(std::declval<List&>()[1])>;  // a pointer
  using Items = std::vector<Element>;

  // A step uses up input, and 400 steps bound the cost of a long one. When the input runs out
  // inside a step, the remaining draws give the lowest value of their range, so the step still
  // runs with valid arguments.
  void Run(FuzzedDataProvider& ioInput) {
    for (_Step = 0; ioInput.remaining_bytes() > 0 && _Step < 400; ++_Step) {
      // The three indices are drawn independently, so they may coincide, which is how a list comes
      // to be its own argument or receiver. Separate statements fix the order of the draws, which
      // the order of evaluation of call arguments would not.
      const int target = ioInput.ConsumeIntegralInRange<int>(0, 2);
      const int other = ioInput.ConsumeIntegralInRange<int>(0, 2);
      const int third = ioInput.ConsumeIntegralInRange<int>(0, 2);
      Apply(ioInput.ConsumeIntegralInRange<int>(0, 24), target, other, third, ioInput);
      // Compares the three pairs, not just the target's: an operation may write to a receiver, and
      // it must leave an unrelated list alone.
      for (int i = 0; i < 3; ++i) Check(_Lists[i], _Models[i], "contents");
      CheckInts();
    }
  }

private:
  // Distinct pointers that are never dereferenced, and null.
  static Element Token(int iIndex) {
    // Index 0 gives null and the others multiples of 16: index 3 gives the address 48.
    if (iIndex == 0) return nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    return reinterpret_cast<Element>(static_cast<std::uintptr_t>(iIndex) * 16);
  }
  // Six possible values, null among them, make duplicates frequent in a list, which the searches
  // and removals need.
  Element AnyToken(FuzzedDataProvider& ioInput) const {
    return Token(ioInput.ConsumeIntegralInRange<int>(0, 5));
  }
  template <class T>
  static int Size(const std::vector<T>& iItems) {
    return static_cast<int>(iItems.size());
  }
  // Returns the first position at or after `iStart`, or 0 when there is none. A start below 1
  // counts as 1, and one past the end finds nothing. In {a, b, a}, looking for a from 2 gives 3.
  static int Locate(const Items& iItems, Element iPointer, int iStart) {
    for (int p = iStart < 1 ? 1 : iStart; p <= Size(iItems); ++p)
      if (iItems[p - 1] == iPointer) return p;
    return 0;
  }

  // The sizes are compared first, so that `iItems[p - 1]` stays in range in the loop.
  void Check(const List& iList, const Items& iItems, const char* iWhat) const {
    if (iList.Size() != Size(iItems)) Mismatch(iWhat, _Step);
    for (int p = 1; p <= iList.Size(); ++p)
      if (iList[p] != iItems[p - 1]) Mismatch(iWhat, _Step);
  }
  void CheckInts() const {
    if (_Ints.Size() != Size(_IntModel)) Mismatch("int collection", _Step);
    for (int p = 1; p <= _Ints.Size(); ++p)
      if (_Ints[p] != _IntModel[p - 1]) Mismatch("int collection", _Step);
  }

  // Uses `std::less` because the built-in `<` promises no order for unrelated pointers. The model
  // is sorted and compared with the same order, so both sides agree.
  static int ByAddress(Element iA, Element iB) {
    return std::less<>()(iA, iB) ? -1 : std::less<>()(iB, iA) ? 1 : 0;
  }

  void Apply(int iOperation, int iTarget, int iOther, int iThird, FuzzedDataProvider& ioInput) {
    List& list = _Lists[iTarget];
    List& other = _Lists[iOther];
    Items& model = _Models[iTarget];
    // A copy, not a reference: when `iOther` equals `iTarget`, `model` changes while the old
    // contents are still read, and a vector must not be given a range of itself to insert.
    const Items otherModel = _Models[iOther];
    const int size = list.Size();
    // Bounds growth, since a list appended to itself doubles. Two lists of at most 299 elements
    // give at most 598 here.
    const bool roomy = size < 300 && other.Size() < 300;
    switch (iOperation) {
      case 0:
      case 1:
        if (roomy) {
          const Element pointer = AnyToken(ioInput);
          model.push_back(pointer);
          if (list.Append(pointer) != Size(model)) Mismatch("Append", _Step);
        }
        break;
      case 2:
        if (roomy) {
          model.insert(model.end(), otherModel.begin(), otherModel.end());
          if (list.Append(other) != Size(model)) Mismatch("Append of a list", _Step);
        }
        break;
      case 3:
        if (roomy) {
          // `size + 1` is a valid position and inserts at the end; for an empty list it is the one
          // choice.
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size + 1);
          const Element pointer = AnyToken(ioInput);
          model.insert(model.begin() + (pos - 1), pointer);
          if (list.InsertAt(pos, pointer) != Size(model)) Mismatch("InsertAt", _Step);
        }
        break;
      case 4: {
        // Starts run from below the first position to beyond the last, so both out-of-range ends
        // are tried.
        const int start = ioInput.ConsumeIntegralInRange<int>(-2, size + 2);
        const Element pointer = AnyToken(ioInput);
        if (list.Locate(pointer, start) != Locate(model, pointer, start)) Mismatch("Locate", _Step);
        if (list.NbOccur(pointer) !=
            static_cast<int>(std::count(model.begin(), model.end(), pointer)))
          Mismatch("NbOccur", _Step);
        break;
      }
      case 5: {
        int removed = 0;
        if (&list == &other) {
          removed = Size(model);
          model.clear();
        } else {
          // Each element of the other list removes one occurrence, the first, from the target. {a,
          // a, b} less {a, c} leaves {a, b} and counts 1.
          for (Element item : otherModel)
            if (const int p = Locate(model, item, 1)) {
              model.erase(model.begin() + (p - 1));
              ++removed;
            }
        }
        if (list.Remove(other) != removed) Mismatch("Remove", _Step);
        break;
      }
      case 6: {
        const bool release = ioInput.ConsumeBool();
        model.clear();
        list.RemoveAll(release ? VORCollec::ReleaseMemory : VORCollec::KeepMemory);
        break;
      }
      case 7:
      case 8: {
        // Without receiver, into another list, or into the list itself.
        Items firsts, repeats;
        for (Element item : model) {
          // Null is not treated as a duplicate. {a, null, a, null, b} splits into firsts {a, null,
          // null, b} and repeats {a}.
          if (item && std::find(firsts.begin(), firsts.end(), item) != firsts.end())
            repeats.push_back(item);
          else
            firsts.push_back(item);
        }
        const int expected = size <= 1 ? 0 : Size(repeats);
        List* receiver = iOperation == 7 ? nullptr : &other;
        if (size > 1) {
          // The list keeps its first occurrences in order, and the repeats go to the end of the
          // receiver. When the list is its own receiver, {a, a, b} becomes {a, b, a}: the size
          // stays, yet the result still counts one duplicate.
          model = firsts;
          if (receiver == &list)
            model.insert(model.end(), repeats.begin(), repeats.end());
          else if (receiver)
            _Models[iOther].insert(_Models[iOther].end(), repeats.begin(), repeats.end());
        }
        if (list.RemoveDuplicates(receiver) != expected) Mismatch("RemoveDuplicates", _Step);
        break;
      }
      case 9: {
        const int removed = static_cast<int>(std::count(model.begin(), model.end(), nullptr));
        model.erase(std::remove(model.begin(), model.end(), nullptr), model.end());
        if (list.RemoveNulls() != removed) Mismatch("RemoveNulls", _Step);
        break;
      }
      case 10:
        if (size > 0) {
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size);
          model.erase(model.begin() + (pos - 1));
          list.RemovePosition(pos);
        }
        break;
      case 11:
        if (size > 0) {
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size);
          const auto count = ioInput.ConsumeIntegralInRange<unsigned int>(0, 6);
          // The count is cut to what remains from `pos`: with size 5, position 4 and count 6, two
          // elements go. A count of 0 removes nothing.
          const int removed = (std::min)(static_cast<int>(count), size - pos + 1);
          model.erase(model.begin() + (pos - 1), model.begin() + (pos - 1 + removed));
          if (list.RemovePosition(pos, count) != removed) Mismatch("RemovePosition", _Step);
        }
        break;
      case 12: {
        const Element pointer = AnyToken(ioInput);
        // The expected result is the position the value had before its removal, or 0 when it was
        // absent.
        const int p = Locate(model, pointer, 1);
        if (p) model.erase(model.begin() + (p - 1));
        if (list.RemoveValue(pointer) != p) Mismatch("RemoveValue", _Step);
        break;
      }
      case 13:
        if (size > 0) {
          const int p1 = ioInput.ConsumeIntegralInRange<int>(1, size);
          const int p2 = ioInput.ConsumeIntegralInRange<int>(1, size);
          std::swap(model[p1 - 1], model[p2 - 1]);
          list.Swap(p1, p2);
        }
        break;
      case 14: {
        const int count = ioInput.ConsumeIntegralInRange<int>(0, size + 3);
        // One extra slot after `count` holds a marker that `FillArray` must leave alone. With 2
        // elements and a count of 4, the array is to hold both elements, two nulls, then the
        // marker.
        std::vector<Element> array(static_cast<std::size_t>(count) + 1, Token(5));
        list.FillArray(array.data(), count);
        for (int k = 0; k < count; ++k)
          if (array[k] != (k < size ? model[k] : nullptr)) Mismatch("FillArray", _Step);
        if (array[count] != Token(5)) Mismatch("FillArray past the count", _Step);
        break;
      }
      case 15:
        // Equal pointers cannot be told apart, so the result does not depend on whether either
        // sort is stable.
        list.QuickSort(&ByAddress);
        std::sort(model.begin(), model.end(), std::less<>());
        break;
      case 16: {
        // The order is lexicographic, and a list that is a prefix of another comes first: {a}
        // against {a, b} gives -1. Just the sign of the list's answer is compared, not its
        // magnitude.
        const int expected =
            std::lexicographical_compare(model.begin(), model.end(), otherModel.begin(),
                                         otherModel.end(), std::less<>())
                ? -1
            : model == otherModel ? 0
                                  : 1;
        const int order = List::Compare(list, other, &ByAddress);
        if ((order < 0) != (expected < 0) || (order == 0) != (expected == 0))
          Mismatch("Compare", _Step);
        break;
      }
      case 17: {
        // Intersection(first = target, second = other, result = third), any of them aliased.
        if (Size(model) + Size(_Models[iThird]) >= 600) break;
        Items common;
        if (iTarget == iOther) {
          common = model;
        } else if (!model.empty() && !otherModel.empty()) {
          // For two different lists the common elements come in reverse order of the first,
          // duplicates included: {a, b, a, c} with {a, c} gives c, a, a. A list with itself keeps
          // its order. `common` is complete before the result changes, since the result may be one
          // of the operands.
          for (auto item = model.rbegin(); item != model.rend(); ++item)
            if (std::find(otherModel.begin(), otherModel.end(), *item) != otherModel.end())
              common.push_back(*item);
        }
        _Models[iThird].insert(_Models[iThird].end(), common.begin(), common.end());
        List::Intersection(list, other, _Lists[iThird]);
        break;
      }
      case 18:
        model = otherModel;
        list = other;
        break;
      case 19: {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
        const List copy(list);
        // The copy goes at the end of this block, before `Run` checks the source again, so a copy
        // that shared storage wrongly would show there.
        Check(copy, model, "a copy");
        break;
      }
      case 20:
        // Besides matching the model, `==` and `!=` must contradict each other.
        if (((list == other) != 0) != (model == otherModel) || (list != other) == (list == other))
          Mismatch("equality", _Step);
        break;
      case 21: {
        const int n = ioInput.ConsumeIntegralInRange<int>(0, 40);
        // Growing pads with null and shrinking cuts the tail: a list of 3 sized to 5 gains two
        // nulls.
        model.resize(static_cast<std::size_t>(n), nullptr);
        list.Size(n);
        break;
      }
      case 22: {
        // A size that the collection cannot hold throws, and the list is as it was.
        bool thrown = false;
        try {
          // The model is left as it is, so the check that follows the step shows whether the
          // failed call changed the list.
          list.Size(INT_MAX);
        } catch (const std::bad_alloc&) {
          thrown = true;
        }
        if (!thrown) Mismatch("Size(INT_MAX) did not throw", _Step);
        break;
      }
      case 23:
        if (_Ints.Size() < 2000) {
          const int value = ioInput.ConsumeIntegralInRange<int>(-3, 3);
          _IntModel.push_back(value);
          if (_Ints.Append(value) != Size(_IntModel)) Mismatch("int Append", _Step);
        }
        break;
      default: {
        const int value = ioInput.ConsumeIntegralInRange<int>(-3, 3);
        const int start = ioInput.ConsumeIntegralInRange<int>(1, Size(_IntModel) + 2);
        int expected = 0;
        // The loop stops at the first match, as `expected` is then nonzero. A start past the end
        // leaves 0.
        for (int p = start; p <= Size(_IntModel) && !expected; ++p)
          if (_IntModel[p - 1] == value) expected = p;
        if (_Ints.Locate(value, start) != expected) Mismatch("int Locate", _Step);
        // A copy and a moved-to collection hold the same ints; the source of a move ends empty.
        VORRawCollint copy(_Ints);
        // Moving takes the contents out of `copy`, which must then report size 0, while `_Ints`
        // must be untouched because `copy` was separate from it.
        const VORRawCollint moved(std::move(copy));
        if (moved.Size() != _Ints.Size() || copy.Size() != 0)  // NOLINT(bugprone-use-after-move)
          Mismatch("int copy", _Step);
        VORRawCollint assigned;
        assigned = moved;
        for (int p = 1; p <= assigned.Size(); ++p)
          if (assigned[p] != _IntModel[p - 1]) Mismatch("int assignment", _Step);
        break;
      }
    }
  }

  // Three lists let an intersection have two operands and a result that are all different, while
  // repeated indices still alias them.
  List _Lists[3];
  Items _Models[3];
  VORRawCollint _Ints;
  std::vector<int> _IntModel;
  int _Step = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  FuzzedDataProvider input(iData, iSize);
  // One draw picks the list type, and the session is a temporary, so its lists are destroyed
  // before the function returns and no state passes to the next input.
  if (input.ConsumeBool()) {
    PointerSession<VORListPtrVORIRshParameterPrivate>().Run(input);
  } else {
    PointerSession<VORListPtrVORIRshParameter>().Run(input);
  }
  return 0;
}
