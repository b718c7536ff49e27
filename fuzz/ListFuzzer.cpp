// Drives random sequences of operations on three handle lists and on a model of each (a vector
// of pointers and the capacity the growth rules give), and compares contents, capacities,
// identities and reference counts after every step. Arguments are often elements of the list
// they are given to, lists are often given to themselves, and any request for memory may be
// made to fail: a failed operation must leave every list as it was.
#include "ListMemoryControl.h"
#include "ListTestSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;
using Ptr = VORIRshParameter*;

// Makes `GetImplementationList` callable from the session. It adds no data, and the session's
// lists are created with this type, so the downcast in `Apply` is valid.
class DerivedList : public List {
public:
  using List::GetImplementationList;
};

// Also called from the session's destructor, where the step printed is the count of steps that
// were run.
[[noreturn]] void Mismatch(const char* iWhat, int iStep) {
  std::fprintf(stderr, "list fuzzer: %s differs from the model at step %d\n", iWhat, iStep);
  std::abort();
}

// Holds raw pointers, so copying a model takes no references and cannot disturb the counts that
// `Check` compares. Capacity starts at 1, which `Compare` expects to be the inline storage.
struct Model {
  std::vector<Ptr> Items;
  int Capacity = 1;
};

class Session {
public:
  // Six objects give two pointers each, and with the anonymous one and null there are 14 tokens.
  // Both pointers of an object map to one identity, which lets the operations that compare
  // identities be told from those that compare pointers.
  Session() {
    constexpr int kObjects = 6;
    for (int i = 0; i < kObjects; ++i) {
      listtest::MortalObject& object = _Objects.Make();
      _Owners.push_back(&object);
      for (Ptr pointer :
           {listtest::P(object), static_cast<Ptr>(&object.Serve<VORIRshParameter>())}) {
        _Tokens.push_back(pointer);
        _Identity[pointer] = &object;
        _OwnerOf[pointer] = &object;
      }
    }
    // A pointer that is not null but whose identity is recorded as null. It has no entry in
    // `_OwnerOf`, so `Check` counts its references apart.
    Ptr anonymous = _Objects.MakeAnonymous();
    _Tokens.push_back(anonymous);
    _Identity[anonymous] = nullptr;
    _Tokens.push_back(nullptr);
    _Identity[nullptr] = nullptr;
  }

  // Applies each operation to the lists and to a copy of the models. The copy replaces the models
  // if nothing was thrown; otherwise the old models stay, and `Check` then requires the lists to
  // be as they were before the step.
  void Run(FuzzedDataProvider& ioInput) {
    for (_Step = 0; ioInput.remaining_bytes() > 0 && _Step < 400; ++_Step) {
      // A draw under 0.15 chooses a request number from 0 to 3 to fail; otherwise -1 is passed.
      const int failing = ioInput.ConsumeProbability<float>() < 0.15f
                              ? ioInput.ConsumeIntegralInRange<int>(0, 3)
                              : -1;
      const int target = ioInput.ConsumeIntegralInRange<int>(0, 2);
      const int other = ioInput.ConsumeIntegralInRange<int>(0, 2);
      const int third = ioInput.ConsumeIntegralInRange<int>(0, 2);
      const int operation = ioInput.ConsumeIntegralInRange<int>(0, 23);
      std::vector<Model> next = _Models;
      listmemory::Reset();
      listmemory::FailRequest(failing);
      bool failed = false;
      try {
        Apply(operation, target, other, third, ioInput, next);
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      // Comes before the models are committed and checked, so that the step's failure setting is
      // not carried into that work.
      listmemory::Reset();
      if (!failed) _Models = next;
      Check();
    }
  }

  // The maps and tokens point to objects held by this session, so a copy would refer to the
  // objects of another.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Empties the lists while the objects still exist, then expects no references and no heap
  // blocks. `ReleaseMemory` matters: keeping the memory would leave the grown capacity allocated.
  ~Session() {
    for (auto& list : _Lists) list.RemoveAll(VORCollec::ReleaseMemory);
    if (_Objects.Refs() != 0) Mismatch("references after emptying", _Step);
    if (listmemory::LiveBlocks() != 0) Mismatch("heap blocks held after emptying", _Step);
  }

private:
  // A null entry stays null through the casts, so null and the anonymous pointer both yield a null
  // identity. `at` throws for a pointer that was not registered.
  IUnknown* IdentityOf(Ptr iPointer) const {
    return static_cast<VORBaseUnknown*>(_Identity.at(iPointer));
  }
  // Compares identities, not pointers: if a1 and a2 are two pointers of one object, looking for a2
  // in {a1, a2} gives 1. Null and the anonymous pointer find each other in the same way.
  int Locate(const Model& iModel, Ptr iPointer, int iStart) const {
    const int size = static_cast<int>(iModel.Items.size());
    if (iStart > size) return 0;
    for (int p = iStart < 1 ? 1 : iStart; p <= size; ++p)
      if (IdentityOf(iModel.Items[p - 1]) == IdentityOf(iPointer)) return p;
    return 0;
  }
  // Capacity 1 with 5 needed goes through 2 and 4 to 8. The capacity must stay at least 1, as
  // doubling 0 would not end.
  static void GrowByDoubling(Model& ioModel, std::size_t iNeeded) {
    while (static_cast<std::size_t>(ioModel.Capacity) < iNeeded) ioModel.Capacity *= 2;
  }
  static void AppendOne(Model& ioModel, Ptr iPointer) {
    GrowByDoubling(ioModel, ioModel.Items.size() + 1);
    ioModel.Items.push_back(iPointer);
  }
  // Growth here is exact, unlike `AppendOne`: 3 elements plus 4 with capacity 4 gives 7, not 8.
  // The pointers are taken by value because a caller may pass the model's own items, which the
  // insertion would otherwise read while changing them.
  static void AppendAll(Model& ioModel, std::vector<Ptr> iPointers) {
    const std::size_t needed = ioModel.Items.size() + iPointers.size();
    if (needed > static_cast<std::size_t>(ioModel.Capacity))
      ioModel.Capacity = static_cast<int>(needed);
    ioModel.Items.insert(ioModel.Items.end(), iPointers.begin(), iPointers.end());
  }
  static int Size(const Model& iModel) { return static_cast<int>(iModel.Items.size()); }

  // An argument handle: one of the tokens, or (often) an element of the target list itself.
  const H& Argument(FuzzedDataProvider& ioInput, List& ioTarget, H& oToken) {
    // Returns a reference into the target itself, so the operation may move or free the slot its
    // argument lives in. Callers therefore read `argument.Get()` before they change the list.
    // `oToken` belongs to the caller so that the other reference outlives this call.
    if (ioTarget.Size() > 0 && ioInput.ConsumeBool())
      return ioTarget[ioInput.ConsumeIntegralInRange<int>(1, ioTarget.Size())];
    oToken = H(_Tokens[ioInput.ConsumeIntegralInRange<std::size_t>(0, _Tokens.size() - 1)]);
    return oToken;
  }

  void Apply(int iOperation, int iTarget, int iOther, int iThird, FuzzedDataProvider& ioInput,
             std::vector<Model>& ioNext) {
    List& list = _Lists[iTarget];
    List& other = _Lists[iOther];
    Model& model = ioNext[iTarget];
    // Refers to the state before the step, not to `ioNext`, so it stays unchanged while `model` is
    // edited, even when both indices are the same.
    const Model& otherModel = _Models[iOther];
    const int size = list.Size();
    const bool roomy = size < 300;
    // Holds a reference for as long as `Apply` runs and gives it back on return or on a throw,
    // before `Check` counts references.
    H token;
    switch (iOperation) {
      case 0:
      case 1:
        if (roomy) {
          const H& argument = Argument(ioInput, list, token);
          AppendOne(model, argument.Get());
          list.Append(argument);
        }
        break;
      case 2:
        if (roomy && other.Size() < 300) {
          AppendAll(model, otherModel.Items);
          list.Append(other);
        }
        break;
      case 3:
      case 4:
        if (roomy) {
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size + 1);
          const H& argument = Argument(ioInput, list, token);
          Ptr pointer = argument.Get();
          // A single insertion grows by doubling, like a single append. `InsertAfter(pos - 1)`
          // must match `InsertAt(pos)`, so 0 inserts at the front.
          GrowByDoubling(model, model.Items.size() + 1);
          model.Items.insert(model.Items.begin() + (pos - 1), pointer);
          if (iOperation == 3)
            list.InsertAt(pos, argument);
          else
            list.InsertAfter(pos - 1, argument);
        }
        break;
      case 5:
        if (size > 0) {
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size);
          const H& argument = Argument(ioInput, list, token);
          // The argument may be the very element being replaced, and must survive its own
          // replacement. The capacity does not change.
          model.Items[pos - 1] = argument.Get();
          list.Replace(pos, argument);
        }
        break;
      case 6:
        if (size > 0) {
          const int p1 = ioInput.ConsumeIntegralInRange<int>(1, size);
          const int p2 = ioInput.ConsumeIntegralInRange<int>(1, size);
          std::swap(model.Items[p1 - 1], model.Items[p2 - 1]);
          list.Swap(p1, p2);
        }
        break;
      case 7: {
        const int start = ioInput.ConsumeIntegralInRange<int>(-2, size + 2);
        const H& argument = Argument(ioInput, list, token);
        if (list.Locate(argument, start) != Locate(model, argument.Get(), start))
          Mismatch("Locate", _Step);
        int count = 0;
        // Counts by identity, so the two pointers of one object count together, and a search for
        // null also counts the anonymous pointer.
        for (Ptr item : model.Items) count += IdentityOf(item) == IdentityOf(argument.Get());
        if (list.NbOccur(argument) != count) Mismatch("NbOccur", _Step);
        break;
      }
      case 8:
        if (size > 0) {
          const int pos = ioInput.ConsumeIntegralInRange<int>(1, size);
          model.Items.erase(model.Items.begin() + (pos - 1));
          list.RemovePosition(pos);
        }
        break;
      case 9: {
        const H& argument = Argument(ioInput, list, token);
        // The position is found first because the argument may be an element that the removal
        // destroys or shifts.
        const int p = Locate(model, argument.Get(), 1);
        if (p) model.Items.erase(model.Items.begin() + (p - 1));
        if (list.RemoveValue(argument) != p) Mismatch("RemoveValue", _Step);
        break;
      }
      case 10: {
        int removed = 0;
        if (&list == &other) {
          removed = Size(model);
          // Removing a list from itself also brings the capacity back to 1, whereas removing
          // element by element leaves it as it was.
          model = Model();
        } else {
          for (Ptr item : otherModel.Items)
            if (const int p = Locate(model, item, 1)) {
              model.Items.erase(model.Items.begin() + (p - 1));
              ++removed;
            }
        }
        if (list.Remove(other) != removed) Mismatch("Remove", _Step);
        break;
      }
      case 11: {
        const bool release = ioInput.ConsumeBool();
        model.Items.clear();
        // Keeping the memory leaves the capacity as it was; releasing it returns the list to its
        // single slot.
        if (release) model.Capacity = 1;
        list.RemoveAll(release ? VORCollec::ReleaseMemory : VORCollec::KeepMemory);
        break;
      }
      case 12: {
        // Tests the identity, so the anonymous pointer is removed along with the nulls. The count
        // is taken before `erase`, which invalidates `kept`.
        const auto kept = std::remove_if(model.Items.begin(), model.Items.end(),
                                         [&](Ptr item) { return !IdentityOf(item); });
        const int removed = static_cast<int>(model.Items.end() - kept);
        model.Items.erase(kept, model.Items.end());
        if (list.RemoveNulls() != removed) Mismatch("RemoveNulls", _Step);
        break;
      }
      case 13:
      case 14: {
        // Without receiver, into another list, or into the list itself.
        std::vector<Ptr> firsts, repeats;
        std::vector<IUnknown*> seen;
        for (Ptr item : model.Items) {
          IUnknown* identity = IdentityOf(item);
          // Two pointers of one object are duplicates, but null identities are not. With a1 and a2
          // from one object, {a1, a2, null, a1} gives firsts {a1, null} and repeats {a2, a1}.
          if (identity && std::find(seen.begin(), seen.end(), identity) != seen.end())
            repeats.push_back(item);
          else {
            firsts.push_back(item);
            if (identity) seen.push_back(identity);
          }
        }
        if (iOperation == 13) {
          model.Items = firsts;
          if (list.RemoveDuplicates() != static_cast<int>(repeats.size()))
            Mismatch("RemoveDuplicates", _Step);
        } else if (&list == &other) {
          if (size > 1) {
            model.Items = firsts;
            model.Items.insert(model.Items.end(), repeats.begin(), repeats.end());
          }
          list.RemoveDuplicates(list);
        } else {
          if (size > 1) {
            model.Items = firsts;
            // Repeats reach the receiver one at a time, so its capacity doubles: 2 elements in
            // capacity 2 plus 3 repeats gives 8, not 5. If a request fails, both models are
            // dropped, so neither list may have changed.
            for (Ptr repeat : repeats) AppendOne(ioNext[iOther], repeat);
          }
          list.RemoveDuplicates(other);
        }
        break;
      }
      case 15: {
        const int n = ioInput.ConsumeIntegralInRange<int>(0, 40);
        const int filling = ioInput.ConsumeIntegralInRange<int>(0, 2);
        const H* filler = nullptr;
        if (filling == 1) filler = &Argument(ioInput, list, token);
        // Read before the list is resized, as the filler may be one of its elements. Without a
        // filler, new positions are null.
        Ptr fill = filler ? filler->Get() : nullptr;
        // Sizing grows to exactly `n` and does not shrink the capacity: from capacity 4, size 6
        // gives 6, and a later size 2 leaves 6.
        if (n > model.Capacity) model.Capacity = n;
        model.Items.resize(static_cast<std::size_t>(n), fill);
        list.Size(n, filler);
        break;
      }
      case 16: {
        const int n = ioInput.ConsumeIntegralInRange<int>(0, 40);
        // Raises the capacity to `n` at most; a smaller `n` changes nothing, and the contents
        // stay.
        if (n > model.Capacity) model.Capacity = n;
        list.Max(n);
        break;
      }
      case 17:
        // Assigning a list to itself changes nothing. Otherwise the capacity grows to the source's
        // size if it is too small, and a larger one is kept.
        if (&list != &other) {
          model.Items = otherModel.Items;
          if (Size(otherModel) > model.Capacity) model.Capacity = Size(otherModel);
        }
        list = other;
        break;
      case 18: {
        const List copy(list);
        Model copied;
        copied.Items = _Models[iTarget].Items;
        // A copy takes just the room it needs: a source of size 3 and capacity 8 gives capacity 3,
        // and an empty one gives 1.
        copied.Capacity = (std::max)(1, Size(copied));
        Compare(copy, copied, "a copy");
        break;
      }
      case 19: {
        // Intersection(first = target, second = other, result = third), any of them aliased.
        const Model first = _Models[iTarget], second = _Models[iOther];
        Model& result = ioNext[iThird];
        // A list intersected with itself is appended whole, in order and with exact growth.
        // Different lists give the first one's elements in reverse, added one by one with
        // doubling: {a1, b, a2} with {a2} adds a2, then a1, because a1 has the same identity.
        if (iTarget == iOther) {
          if (Size(first) + Size(result) < 600)
            AppendAll(result, first.Items);
          else
            break;
        } else if (Size(result) + Size(first) >= 600) {
          break;  // keeps the lists small enough for many steps per second
        } else if (!first.Items.empty() && !second.Items.empty()) {
          std::vector<Ptr> common;
          std::for_each(first.Items.rbegin(), first.Items.rend(), [&](Ptr item) {
            const auto sameIdentity = [&](Ptr candidate) {
              return IdentityOf(candidate) == IdentityOf(item);
            };
            if (std::any_of(second.Items.begin(), second.Items.end(), sameIdentity))
              common.push_back(item);
          });
          for (Ptr item : common) AppendOne(result, item);
        }
        List::Intersection(list, other, _Lists[iThird]);
        break;
      }
      case 20:
        // Orders by pointer value, so two pointers of one object are distinct here. Equal pointers
        // are interchangeable, and stability does not matter.
        list.QuickSort([](H* iA, H* iB) {
          return std::less<>()(iA->Get(), iB->Get())   ? -1
                 : std::less<>()(iB->Get(), iA->Get()) ? 1
                                                       : 0;
        });
        std::sort(model.Items.begin(), model.Items.end(), std::less<>());
        break;
      case 21: {
        // Equality compares pointers: lists holding different pointers of one object are unequal,
        // although `Locate` finds one through the other.
        const bool equal = _Models[iTarget].Items == otherModel.Items;
        if ((list == other) != equal || (list != other) == equal) Mismatch("equality", _Step);
        break;
      }
      case 22: {
        const int count = ioInput.ConsumeIntegralInRange<int>(0, size + 3);
        IUnknown** identities = nullptr;
        // The call hands over an array of `count` identities that is freed here with `delete[]`.
        // Entries beyond the list's size must be null, and so is the entry of an anonymous
        // element.
        static_cast<DerivedList&>(list).GetImplementationList(count, identities);
        for (int k = 0; k < count; ++k)
          if (identities[k] != (k < size ? IdentityOf(model.Items[k]) : nullptr))
            Mismatch("GetImplementationList", _Step);
        delete[] identities;
        break;
      }
      default:
        if (roomy) {  // a list appended to itself
          AppendAll(model, model.Items);
          list.Append(list);
        }
        break;
    }
  }

  // Checks the size before the elements, so the model's items are not read out of range, and
  // requires inline storage exactly when the capacity is 1.
  void Compare(const List& iList, const Model& iModel, const char* iWhat) const {
    const listtest::ListFields fields = listtest::FieldsOf(iList);
    if (fields.Size != Size(iModel)) Mismatch(iWhat, _Step);
    if (fields.Capacity != iModel.Capacity) Mismatch("capacity", _Step);
    if (listtest::IsInline(iList) != (fields.Capacity == 1)) Mismatch("storage mode", _Step);
    for (int p = 1; p <= fields.Size; ++p)
      if (iList[p].Get() != iModel.Items[p - 1]) Mismatch(iWhat, _Step);
    // Spare slots must be empty: with size 3 and capacity 4, storage index 3 must hold null. A
    // handle left there would keep an object referenced.
    for (int i = fields.Size; i < fields.Capacity; ++i)
      if (iList.Storage()[i]) Mismatch("slot past the end", _Step);
  }

  // Adds up the references that the three models imply for each object, both its pointers counting
  // for the one owner. {a1, a2} in one list and {a1} in another give 3.
  void Check() const {
    std::map<vortest::FakeObject*, long> expected;
    for (int i = 0; i < 3; ++i) {
      Compare(_Lists[i], _Models[i], "contents");
      for (Ptr item : _Models[i].Items)
        if (item) ++expected[_OwnerOf.count(item) ? _OwnerOf.at(item) : nullptr];
    }
    // Indexing with null creates a 0 entry when no list holds the anonymous element. Its real
    // count is what remains of the total once the owners' counts are taken away.
    long anonymous = expected[nullptr];
    long total = 0;
    for (vortest::FakeObject* owner : _Owners) {
      if (owner->Refs() != expected[owner]) Mismatch("references", _Step);
      total += owner->Refs();
    }
    if (_Objects.Refs() - total != anonymous)
      Mismatch("references of the anonymous element", _Step);
  }

  // Declared before the lists so that it is destroyed after them: handles still in a list can then
  // release objects that exist.
  listtest::Objects _Objects;
  std::vector<vortest::FakeObject*> _Owners;
  std::vector<Ptr> _Tokens;
  std::map<Ptr, vortest::FakeObject*> _Identity, _OwnerOf;
  DerivedList _Lists[3];
  std::vector<Model> _Models = std::vector<Model>(3);
  int _Step = 0;
};

}  // namespace

// A new session for each input keeps runs independent. Its destructor runs on return and makes the
// final checks on references and memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  FuzzedDataProvider input(iData, iSize);
  Session session;
  session.Run(input);
  return 0;
}
